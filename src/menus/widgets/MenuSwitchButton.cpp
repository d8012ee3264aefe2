/*
 * Runs an on/off switch whose state flips at once while its handle catches up over several frames.
 * Press flips the state and starts the slide; SetIsOn and Start place everything directly through
 * SetInstantly. The slide's handle is kept in _handleRoutine, and both paths stop it first, so one
 * slide at most moves the handle.
 */
#include "menus/widgets/MenuSwitchButton.h"

#include <glm/glm.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "menus/animations/AnimationPlayer.h"

namespace BrannicTools::Menus::Utils {

void MenuSwitchButton::Awake() {
    _button = getComponent<engine::Button>();
    if (_button) _button->onClick.add(lifetime(), [this] { Press(true); });
}

void MenuSwitchButton::Press(bool sendEvent) {
    if (Animations::AnimationPlayer* animation = _animationOnToggle.get()) animation->Play();
    if (_haptic != Core::Haptics::HapticsType::None) Core::Haptics::PlayHaptic(_haptic);
    _isOn = !_isOn;
    stopRoutine(_handleRoutine);
    _handleRoutine = startRoutine(MoveHandle(_isOn));
    // Sent with the new state already stored, while the handle may still be on its way.
    if (sendEvent) Toggled.invoke(_isOn);
}

engine::Routine MenuSwitchButton::MoveHandle(bool on) {
    if (engine::Image* background = _backgroundImage.get())
        background->setColor(on ? _onBackgroundColor : _offBackgroundColor);
    const glm::vec2 target{_handlePositions[on ? 1 : 0], 0.f};
    // The handle is fetched anew on each pass, so the slide ends if the reference has become
    // empty.
    while (engine::RectTransform* handle = _handleRectTransform.get()) {
        const glm::vec2 position = handle->anchoredPosition();
        const glm::vec2 toTarget = target - position;
        const float distance = glm::length(toTarget);
        // Also keeps the division below away from a zero distance.
        if (distance <= 0.00001f) break;
        const float step = HANDLE_SPEED * engine().time().unscaledDeltaTime();
        // At 0.02 s a frame the step is 10 units: with 40 left the handle moves a quarter of the
        // way, with 4 left it lands on the target instead of passing it.
        handle->setAnchoredPosition(step >= distance ? target : position + toTarget / distance * step);
        co_await engine::NextFrame{};
    }
}

void MenuSwitchButton::Start() {
    SetInstantly(_isOn);
}

// Changes only what is shown; _isOn stays as it is, so callers store the state themselves.
void MenuSwitchButton::SetInstantly(bool on) {
    stopRoutine(_handleRoutine);
    if (engine::RectTransform* handle = _handleRectTransform.get())
        handle->setAnchoredPosition({_handlePositions[on ? 1 : 0], 0.f});
    if (engine::Image* background = _backgroundImage.get())
        background->setColor(on ? _onBackgroundColor : _offBackgroundColor);
}

void MenuSwitchButton::SetIsOn(bool on) {
    // Setting the current state again returns here and lets a running slide finish.
    if (_isOn == on) return;
    _isOn = on;
    SetInstantly(on);
}

bool MenuSwitchButton::IsInteractable() const {
    return _button && _button->interactable();
}

void MenuSwitchButton::SetIsInteractable(bool interactable) {
    if (_button) _button->setInteractable(interactable);
}

}  // namespace BrannicTools::Menus::Utils
