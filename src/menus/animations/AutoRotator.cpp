/*
 * Enabling the component starts the rotation, even if Stop was called before. Update and
 * FixedUpdate split the modes between them, so a turn is applied by one of them only.
 */
#include "menus/animations/AutoRotator.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"

namespace BrannicTools::Menus::Animations {

void AutoRotator::Play() {
    _isRotating = true;
}

void AutoRotator::Stop() {
    _isRotating = false;
}

void AutoRotator::OnEnable() {
    Play();
}

void AutoRotator::Update() {
    if (!_isRotating || _mode == Modes::FixedTime) return;
    const engine::Time& time = engine().time();
    Turn(_mode == Modes::Time ? time.deltaTime() : time.unscaledDeltaTime());
}

void AutoRotator::FixedUpdate() {
    if (_isRotating && _mode == Modes::FixedTime) Turn(engine().time().fixedDeltaTime());
}

void AutoRotator::Turn(float seconds) {
    // An axis of no length cannot be normalized.
    if (glm::length(_axis) < 1e-6f) return;
    const float degrees = (_invert ? -_angularSpeed : _angularSpeed) * seconds;
    engine::Transform& t = transform();
    // Multiplying on the right keeps the axis local. At 60 degrees per second, a 0.02 second step
    // turns 1.2 degrees.
    t.setLocalRotation(t.localRotation() * glm::angleAxis(glm::radians(degrees), glm::normalize(_axis)));
}

}  // namespace BrannicTools::Menus::Animations
