/*
 * Keeps a crater's outline and passes decal settings on to its projector. Enabling copies the cut
 * shape into the working points, which CutPoints converts to world space. Fade, SetPriority and
 * SetSurface do nothing while there is no projector.
 */
#include "game/enemy/Digger.h"

#include <glm/mat4x4.hpp>

#include "engine/core/Object.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/enemy/DecalProjector.h"

namespace Game {

void Digger::Awake() {
    if (!_decalProjector) _decalProjector = object().getComponentInChildren<DecalProjector>(true);
}

void Digger::OnEnable() {
    _localCutPoints = _cutShape;
    _pointsCount = static_cast<int>(_localCutPoints.size());
}

const std::vector<glm::vec2>& Digger::CutPoints() {
    _wsCutPoints.clear();
    const glm::mat4 toWorld = transform().localToWorldMatrix();
    // The w of 1 lets the matrix's translation apply; the conversion to two components then drops
    // z and w.
    for (const glm::vec2& p : _localCutPoints) _wsCutPoints.emplace_back(toWorld * glm::vec4(p, 0.f, 1.f));
    return _wsCutPoints;
}

void Digger::Fade(float fade) {
    if (engine::MeshRenderer* decal = _decalProjector ? _decalProjector->Renderer() : nullptr)
        decal->material().setFloat(FADE, fade);
}

void Digger::SetPriority(int priority) {
    if (engine::MeshRenderer* decal = _decalProjector ? _decalProjector->Renderer() : nullptr)
        decal->material().setFloat(DRAW_ORDER, static_cast<float>(priority));
}

void Digger::SetSurface(EnemyMeshGenerator* surface) {
    if (_decalProjector) _decalProjector->SetSurface(surface);
}

}  // namespace Game
