/*
 * Sets a rectangle's local scale by blending two end scales, either of which may be the one
 * captured in the playback's initial state.
 */
#include "menus/animations/AnimationScaleModule.h"

#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "menus/animations/AnimationInstance.h"

namespace BrannicTools::Menus::Animations {

void AnimationScaleModule::RestoreToInitialState(AnimationInstance& instance) const {
    if (engine::RectTransform* rt = instance.Rt())
        rt->transform().setLocalScale(instance.InitialState().LocalScale());
}

void AnimationScaleModule::UpdateCallback(AnimationInstance& instance, float ratio) const {
    engine::RectTransform* rt = instance.Rt();
    if (!rt) return;
    const glm::vec3& initial = instance.InitialState().LocalScale();
    const glm::vec3 from = _useInitialScaleAsFrom ? initial : _fromScale;
    const glm::vec3 to = _useInitialScaleAsTo ? initial : _toScale;
    // The ratio is not clamped: from 0.5 to 1 with a ratio of 1.2 gives 0.5 + 0.5 * 1.2 = 1.1.
    rt->transform().setLocalScale(from + (to - from) * ratio);
}

}  // namespace BrannicTools::Menus::Animations
