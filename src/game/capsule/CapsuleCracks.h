#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class MeshRenderer;
class SpriteRenderer;
}  // namespace engine

namespace Game {

// Draws the capsule's cracks from its material's "_CracksIntensity": layers of crack art laid over the body,
// each fading in over its own band of intensity, so the cracks deepen as the intensity rises. They show only
// while the body itself is shown.
class CapsuleCracks : public engine::Cloneable<CapsuleCracks> {
  public:
    struct Layer {
        engine::Ref<engine::SpriteRenderer> sprite;
        // Intensity at which the layer starts to show, and at which it is fully drawn.
        float from = 0.f;
        float to = 1.f;
    };

    CapsuleCracks() = default;
    CapsuleCracks(const CapsuleCracks& other) : Cloneable(other) {}

    void SetBody(engine::MeshRenderer* body) { _body = body; }
    void AddLayer(Layer layer) { _layers.push_back(std::move(layer)); }

    // How much of a layer shows at an intensity (0 to 1).
    static float LayerAlpha(const Layer& layer, float intensity);

    void LateUpdate() override;

  private:
    engine::Ref<engine::MeshRenderer> _body;
    std::vector<Layer> _layers;
};

}  // namespace Game
