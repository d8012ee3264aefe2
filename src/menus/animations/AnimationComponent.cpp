/*
 * Drives the derived class's Play and Stop from activation, asking PlayOnEnable() afresh in each
 * hook.
 */
#include "menus/animations/AnimationComponent.h"

namespace BrannicTools::Menus::Animations {

void AnimationComponent::OnEnable() {
    if (PlayOnEnable()) Play();
}

void AnimationComponent::OnDisable() {
    if (PlayOnEnable()) Stop();
}

}  // namespace BrannicTools::Menus::Animations
