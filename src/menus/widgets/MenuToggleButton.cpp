/*
 * Keeps an on/off state and shows it as one of two sprites. Taps come in through Press and code
 * through SetIsOn; both store the state before SetInstantly draws it.
 */
#include "menus/widgets/MenuToggleButton.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "menus/animations/AnimationPlayer.h"

namespace BrannicTools::Menus::Utils {

void MenuToggleButton::Awake() {
    _button = getComponent<engine::Button>();
    if (_button) _button->onClick.add(lifetime(), [this] { Press(true); });
    // Shows the off sprite until Start draws the stored state.
    if (engine::Image* image = _image.get()) image->setSprite(_spriteOff);
}

void MenuToggleButton::Press(bool sendEvent) {
    _isOn = !_isOn;
    SetInstantly(_isOn);
    if (Animations::AnimationPlayer* animation = _toggleAnimation.get()) animation->Play();
    // Listeners run after the state and the sprite have changed.
    if (sendEvent) Toggled.invoke(_isOn);
}

void MenuToggleButton::Start() {
    SetInstantly(_isOn);
}

// Draws only and leaves _isOn alone, so a direct call can show a state that IsOn does not report.
void MenuToggleButton::SetInstantly(bool on) {
    if (engine::Image* image = _image.get()) image->setSprite(on ? _spriteOn : _spriteOff);
}

void MenuToggleButton::SetIsOn(bool on) {
    if (_isOn == on) return;
    _isOn = on;
    SetInstantly(on);
}

bool MenuToggleButton::IsInteractable() const {
    return _button && _button->interactable();
}

void MenuToggleButton::SetIsInteractable(bool interactable) {
    if (_button) _button->setInteractable(interactable);
}

}  // namespace BrannicTools::Menus::Utils
