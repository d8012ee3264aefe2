/*
 * Places the element directly from the ratio on each update, so skipped frames do not alter the
 * path. Restoring writes back both recorded positions.
 */
#include "menus/animations/AnimationSwerveModule.h"

#include <cmath>
#include <glm/glm.hpp>
#include <numbers>

#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "menus/animations/AnimationInstance.h"

namespace BrannicTools::Menus::Animations {

void AnimationSwerveModule::RestoreToInitialState(AnimationInstance& instance) const {
    engine::RectTransform* rt = instance.Rt();
    if (!rt) return;
    rt->transform().setLocalPosition(instance.InitialState().LocalPosition());
    rt->setAnchoredPosition(instance.InitialState().AnchoredPosition());
}

void AnimationSwerveModule::UpdateCallback(AnimationInstance& instance, float ratio) const {
    engine::RectTransform* rt = instance.Rt();
    if (!rt) return;
    constexpr float tau = 2.f * std::numbers::pi_v<float>;
    // With amplitudes 100 and 50 and no phase, ratio 0 gives (100, 0), 0.125 gives about (70.7,
    // 50) and 0.25 gives (0, 0). A phase of 0.25 would start there.
    glm::vec2 position{_horizontalAmplitude * std::cos(tau * (_initialPhase + ratio)),
                       _verticalAmplitude * std::sin(2.f * tau * (_initialPhase + ratio))};
    if (_fromInitialPosition) position += instance.InitialState().AnchoredPosition();
    rt->setAnchoredPosition(position);
}

}  // namespace BrannicTools::Menus::Animations
