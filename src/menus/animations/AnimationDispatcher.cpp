/*
 * Starts and stops one playback per entry of Dispatch through the AnimationService, skipping
 * entries that lack a target or an asset when playing.
 */
#include "menus/animations/AnimationDispatcher.h"

#include "engine/ui/RectTransform.h"
#include "menus/animations/AnimationService.h"

namespace BrannicTools::Menus::Animations {

void AnimationDispatcher::Play() {
    for (const DispatchMember& member : Dispatch) {
        if (!member.Target || !member.Setting) continue;
        // AnimationInstance::Play takes a delay of 0 as the asset's own delay.
        AnimationService::Play(member.Target.get(), member.Setting, member.OverrideDelay ? member.Delay : 0.f,
                               member.EndCallBack);
    }
}

// Replaces the stored list, so a later Stop reaches only the new targets.
void AnimationDispatcher::Play(std::vector<DispatchMember> dispatch) {
    Dispatch = std::move(dispatch);
    Play();
}

void AnimationDispatcher::Stop() {
    for (const DispatchMember& member : Dispatch) AnimationService::Stop(member.Target.get());
}

}  // namespace BrannicTools::Menus::Animations
