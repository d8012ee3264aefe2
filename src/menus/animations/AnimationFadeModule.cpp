/*
 * Fades an element by writing an interpolated alpha to its CanvasGroup or Graphic. AddToInstance
 * must run first: it stores the target and its starting alpha in the instance's initial state,
 * where the update and the restore look them up. The module itself stays unchanged during
 * playback, since what belongs to one playback lives in the instance.
 */
#include "menus/animations/AnimationFadeModule.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "menus/animations/AnimationInstance.h"

namespace BrannicTools::Menus::Animations {

namespace {
constexpr const char* TARGET = "fadeTarget";
constexpr const char* INITIAL = "initialAlpha";
}  // namespace

void AnimationFadeModule::AddToInstance(AnimationInstance& instance) const {
    engine::RectTransform* rt = instance.Rt();
    if (!rt) return;
    AnimationInitialState& state = instance.InitialState();
    if (_type == FadeTarget::CanvasGroup) {
        if (auto* group = rt->getComponent<engine::CanvasGroup>()) {
            // The value is wrapped as a Ref of this exact type because TryGetValue finds it only
            // when asked for the same type.
            state.TryAddValue(TARGET, engine::Ref<engine::CanvasGroup>(group));
            state.TryAddValue(INITIAL, group->alpha());
        }
    } else if (auto* graphic = rt->getComponent<engine::Graphic>()) {
        state.TryAddValue(TARGET, engine::Ref<engine::Graphic>(graphic));
        state.TryAddValue(INITIAL, graphic->alpha());
    }
}

// The stored type, not _type, decides which setter runs. If AddToInstance found no component,
// neither lookup succeeds and nothing is written.
void AnimationFadeModule::SetAlpha(AnimationInstance& instance, float alpha) const {
    const AnimationInitialState& state = instance.InitialState();
    engine::Ref<engine::CanvasGroup> group;
    engine::Ref<engine::Graphic> graphic;
    if (state.TryGetValue(TARGET, group)) {
        if (group) group->setAlpha(alpha);
    } else if (state.TryGetValue(TARGET, graphic)) {
        if (graphic) graphic->setAlpha(alpha);
    }
}

void AnimationFadeModule::RestoreToInitialState(AnimationInstance& instance) const {
    float initial = 0.f;
    if (instance.InitialState().TryGetValue(INITIAL, initial)) SetAlpha(instance, initial);
}

void AnimationFadeModule::UpdateCallback(AnimationInstance& instance, float ratio) const {
    float initial = 0.f;
    const bool hasInitial = instance.InitialState().TryGetValue(INITIAL, initial);
    // The flag for the initial alpha counts only if one was stored. With the default settings and
    // an initial alpha of 0.8, from is 0 and to is 0.8, so a ratio of 0.5 writes 0.4.
    const float from = _useInitialAlphaAsFrom && hasInitial ? initial : _from;
    const float to = _useInitialAlphaAsTo && hasInitial ? initial : _to;
    SetAlpha(instance, from + (to - from) * std::clamp(ratio, 0.f, 1.f));
}

}  // namespace BrannicTools::Menus::Animations
