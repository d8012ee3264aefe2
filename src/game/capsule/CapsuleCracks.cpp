/*
 * Copies the crack intensity of the body's material into the alpha of the crack sprites, once per
 * frame.
 */
#include "game/capsule/CapsuleCracks.h"

#include <algorithm>

#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/capsule/CapsuleFeedbacks.h"

namespace Game {

float CapsuleCracks::LayerAlpha(const Layer& layer, float intensity) {
    // An empty band works as a switch at from, which also avoids dividing by zero.
    if (layer.to <= layer.from) return intensity >= layer.from ? 1.f : 0.f;
    // With a band from 0.2 to 0.6, intensity 0.3 gives 0.1 / 0.4 = 0.25.
    return std::clamp((intensity - layer.from) / (layer.to - layer.from), 0.f, 1.f);
}

void CapsuleCracks::LateUpdate() {
    const engine::MeshRenderer* body = _body.get();
    const bool shown = body && body->enabled() && body->object().activeInHierarchy();
    const float intensity = body && body->sharedMaterial()
                                ? body->sharedMaterial()->getFloat(CapsuleFeedbacks::CRACKS_INTENSITY)
                                : 0.f;
    for (const Layer& layer : _layers) {
        engine::SpriteRenderer* sprite = layer.sprite.get();
        if (!sprite) continue;
        const float alpha = shown ? LayerAlpha(layer, intensity) : 0.f;
        sprite->setAlpha(alpha);
        // A layer at zero alpha is switched off, not drawn invisibly.
        sprite->setEnabled(alpha > 0.f);
    }
}

}  // namespace Game
