/*
 * Tints an element's graphic from a gradient or between two colours. AddToInstance records the
 * graphic and its starting colour in the instance's initial state, and the other two methods read
 * them back from there, so the module itself holds no per-element data.
 */
#include "menus/animations/AnimationColorModule.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "menus/animations/AnimationInstance.h"

namespace BrannicTools::Menus::Animations {

namespace {
constexpr const char* TARGET = "colorTarget";
constexpr const char* INITIAL = "initialColor";
}  // namespace

void AnimationColorModule::AddToInstance(AnimationInstance& instance) const {
    engine::RectTransform* rt = instance.Rt();
    engine::Graphic* graphic = rt ? rt->getComponent<engine::Graphic>() : nullptr;
    // With nothing recorded, updating and restoring find no target and do nothing.
    if (!graphic) return;
    instance.InitialState().TryAddValue(TARGET, engine::Ref<engine::Graphic>(graphic));
    instance.InitialState().TryAddValue(INITIAL, graphic->color());
}

void AnimationColorModule::RestoreToInitialState(AnimationInstance& instance) const {
    engine::Ref<engine::Graphic> target;
    engine::Color initial;
    // The graphic is held by a Ref, which can be empty by now, so it is tested before use.
    if (instance.InitialState().TryGetValue(TARGET, target) && target &&
        instance.InitialState().TryGetValue(INITIAL, initial))
        target->setColor(initial);
}

void AnimationColorModule::UpdateCallback(AnimationInstance& instance, float ratio) const {
    engine::Ref<engine::Graphic> target;
    if (!instance.InitialState().TryGetValue(TARGET, target) || !target) return;
    if (_mode == ColorMode::Gradient) {
        target->setColor(_gradient.Evaluate(ratio));
        return;
    }
    engine::Color initial;
    const bool hasInitial = instance.InitialState().TryGetValue(INITIAL, initial);
    // The recorded colour replaces an authored end only if its flag is set and a colour was
    // recorded; otherwise _from or _to applies.
    const engine::Color from = _useInitialColorAsFrom && hasInitial ? initial : _from;
    const engine::Color to = _useInitialColorAsTo && hasInitial ? initial : _to;
    // Clamped so that an overshooting ratio such as 1.2 stops at the end colour; the gradient
    // branch gets the raw ratio.
    target->setColor(engine::Color::lerp(from, to, std::clamp(ratio, 0.f, 1.f)));
}

}  // namespace BrannicTools::Menus::Animations
