/*
 * Gives a platform button its animations and its click feedback, then passes the click on to the
 * listeners. Link finds the neighbouring components and hooks the click; OnEnable starts the
 * enable animation, whose end callback starts the idle one.
 */
#include "menus/widgets/MenuButton.h"

#include "engine/core/Object.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "menus/animations/AnimationService.h"

namespace BrannicTools::Menus::Utils {

using Animations::AnimationService;

void MenuButton::Link() {
    if (!_rectTransform) _rectTransform = getComponent<engine::RectTransform>();
    // Link runs from both Awake and OnEnable. Returning once the button is known keeps OnClicked
    // from being added twice; a button not found yet is looked for again on the next call.
    if (_button) return;
    _button = getComponent<engine::Button>();
    if (_button) _button->onClick.add(lifetime(), [this] { OnClicked(); });
}

void MenuButton::Awake() {
    Link();
}

void MenuButton::OnEnable() {
    Link();
    if (_enableAnimation) {
        // The callback runs later, so it tests this reference instead of relying on a bare this.
        const engine::Ref<MenuButton> self(this);
        AnimationService::Play(RectTransform(), _enableAnimation, [self] {
            if (self && self->_activeAnimation) self->PlayActiveAnimation();
        });
    } else if (_activeAnimation) {
        PlayActiveAnimation();
    }
}

void MenuButton::PlayActiveAnimation() {
    if (_activeAnimation) AnimationService::Play(RectTransform(), _activeAnimation);
}

bool MenuButton::IsInteractable() const {
    return _button && _button->interactable();
}

void MenuButton::SetIsInteractable(bool interactable) {
    if (_button) _button->setInteractable(interactable);
}

void MenuButton::OnClicked() {
    // Replaces whatever runs on the button, the idle animation included.
    if (_clickAnimation) AnimationService::Play(RectTransform(), _clickAnimation);
    if (_clickHaptic != Core::Haptics::HapticsType::None) Core::Haptics::PlayHaptic(_clickHaptic);
    if (engine::ParticleSystem* particles = _particleSystem.get()) particles->play();
    // Comes last, so the feedback has been started before listeners react.
    Clicked.invoke();
}

}  // namespace BrannicTools::Menus::Utils
