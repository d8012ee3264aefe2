/*
 * Shows an expression by moving the body material's second texture to one cell of the atlas.
 * SetFace is the way in for all faces: it draws the face and, for a mood, also stores it in
 * _currentFace. Hurt draws a passing face through a routine that later returns to the stored mood.
 */
#include "game/enemy/EnemyFace.h"

#include <glm/vec4.hpp>

#include "engine/core/Object.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace Game {

// The order is tied to the fixed indices in Offset: Angry, Hurt, Happy along v = 0.67, then Sad
// and Dead along v = 0.335.
EnemyFace::EnemyFace()
    : _expressionsUVs{glm::vec2(0.f, 0.67f), glm::vec2(0.335f, 0.67f), glm::vec2(0.67f, 0.67f),
                      glm::vec2(0.f, 0.335f), glm::vec2(0.335f, 0.335f)} {}

void EnemyFace::SetRenderer(engine::MeshRenderer* renderer) {
    _renderer = renderer;
}

void EnemyFace::Awake() {
    if (!_renderer) _renderer = object().getComponentInParent<engine::MeshRenderer>();
}

std::optional<glm::vec2> EnemyFace::Offset(Face face) const {
    switch (face) {
        case Face::Angry:
            return _expressionsUVs[0];
        case Face::Hurt:
            return _expressionsUVs[1];
        case Face::Happy:
            return _expressionsUVs[2];
        case Face::Sad:
            return _expressionsUVs[3];
        case Face::Dead:
            return _expressionsUVs[4];
        case Face::Idle:
        case Face::Blinking:
            break;
    }
    return std::nullopt;
}

void EnemyFace::Show(Face face) {
    const std::optional<glm::vec2> offset = Offset(face);
    if (!offset) return;
    _shownFace = face;
    if (!_renderer) return;
    // The body's material is replaced whenever the body is rebuilt, so the atlas goes with every offset.
    engine::Material& material = _renderer->material();
    if (material.getTexture(engine::Material::SECOND_TEXTURE).empty())
        material.setTexture(engine::Material::SECOND_TEXTURE, _atlas);
    material.setVector(engine::Material::SECOND_TILING, glm::vec4(kCellTiling, kCellTiling, 0.f, 0.f));
    material.setVector(TEXT_2_OFFSET, glm::vec4(offset->x, offset->y, 0.f, 0.f));
}

void EnemyFace::SetFace(Face face) {
    switch (face) {
        case Face::Happy:
        case Face::Angry:
        case Face::Dead:
            Show(face);
            _currentFace = face;
            break;
        // Shown but not stored, so _currentFace still holds the mood that HurtRoutine goes back
        // to.
        case Face::Sad:
        case Face::Hurt:
            Show(face);
            break;
        case Face::Idle:
        case Face::Blinking:
            break;
    }
}

void EnemyFace::Hurt(Face face) {
    if (face != Face::Sad && face != Face::Hurt) return;
    // The old wait would otherwise bring the mood back too early: with hits at 0 s and 0.5 s it
    // returns at 1.3 s, not at 0.8 s.
    if (_hurtCoroutine) stopRoutine(_hurtCoroutine);
    _hurtCoroutine = startRoutine(HurtRoutine(face));
}

engine::Routine EnemyFace::HurtRoutine(Face face) {
    SetFace(face);
    co_await engine::WaitSeconds{kHurtSeconds};
    // The mood is read after the wait, so one set in the meantime, such as Dead, is the one that
    // appears.
    SetFace(_currentFace);
}

}  // namespace Game
