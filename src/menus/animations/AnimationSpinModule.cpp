/*
 * Works out the angle afresh on each update from the ratio and the rotation recorded in the
 * instance's initial state, so no error builds up over frames. The module keeps no running state
 * of its own.
 */
#include "menus/animations/AnimationSpinModule.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "menus/animations/AnimationInstance.h"

namespace BrannicTools::Menus::Animations {

glm::vec3 AnimationSpinModule::Axis() const {
    switch (_axis) {
        case RotationAxis::X:
            return {1.f, 0.f, 0.f};
        case RotationAxis::Y:
            return {0.f, 1.f, 0.f};
        case RotationAxis::Z:
            return {0.f, 0.f, 1.f};
        case RotationAxis::Custom:
            break;
    }
    // A custom axis of almost no length cannot be normalized, so Z stands in for it.
    return glm::length(_customAxis) > 1e-6f ? glm::normalize(_customAxis) : glm::vec3(0.f, 0.f, 1.f);
}

void AnimationSpinModule::RestoreToInitialState(AnimationInstance& instance) const {
    if (engine::RectTransform* rt = instance.Rt())
        rt->transform().setLocalRotation(instance.InitialState().LocalRotation());
}

void AnimationSpinModule::UpdateCallback(AnimationInstance& instance, float ratio) const {
    engine::RectTransform* rt = instance.Rt();
    if (!rt) return;
    // The recorded angle is wrapped into the range from 0 up to 360: -90 becomes 270, so a spin
    // from it to 0 runs down through 180.
    float initial = engine::Transform::toEuler(instance.InitialState().LocalRotation()).z;
    initial = std::fmod(initial, 360.f);
    if (initial < 0.f) initial += 360.f;
    const float from = _useInitialSpinAsFrom ? initial : _from;
    const float to = _useInitialSpinAsTo ? initial : _to;
    rt->transform().setLocalRotation(glm::angleAxis(glm::radians(from + (to - from) * ratio), Axis()));
}

}  // namespace BrannicTools::Menus::Animations
