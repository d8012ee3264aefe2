/*
 * Scales an element away from the scale recorded in its instance's initial state. Each update
 * starts from that recorded value, not the current scale, so frames do not add up.
 */
#include "menus/animations/AnimationBounceModule.h"

#include <glm/glm.hpp>

#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "menus/animations/AnimationInstance.h"

namespace BrannicTools::Menus::Animations {

namespace {
glm::vec3 axesOf(AnimationBounceModule::Direction direction) {
    switch (direction) {
        case AnimationBounceModule::Direction::Uniform:
            return {1.f, 1.f, 1.f};
        case AnimationBounceModule::Direction::Horizontal:
            return {1.f, 0.f, 0.f};
        case AnimationBounceModule::Direction::Vertical:
            return {0.f, 1.f, 0.f};
        case AnimationBounceModule::Direction::SquashHorizontal:
            // The axes move in opposite directions: from scale 1 with amount 0.1, full ratio gives
            // x 1.1 and y 0.9.
            return {1.f, -1.f, 0.f};
        case AnimationBounceModule::Direction::SquashVertical:
            return {-1.f, 1.f, 0.f};
    }
    return {1.f, 1.f, 1.f};
}
}  // namespace

// The ratio is not clamped, so a curve may overshoot: uniform, from 1 with amount 0.1, 0.5 gives
// 1.05 and 1.2 gives 1.12.
void AnimationBounceModule::UpdateCallback(AnimationInstance& instance, float ratio) const {
    engine::RectTransform* rt = instance.Rt();
    if (!rt) return;
    const glm::vec3& initial = instance.InitialState().LocalScale();
    const glm::vec3 target = initial + axesOf(direction) * amount;
    rt->transform().setLocalScale(initial + (target - initial) * ratio);
}

}  // namespace BrannicTools::Menus::Animations
