#pragma once
#include <array>

#include "core/Haptics.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/Color.h"

namespace engine {
class Button;
class Image;
class RectTransform;
}  // namespace engine

namespace BrannicTools::Menus::Animations {
class AnimationPlayer;
}

namespace BrannicTools::Menus::Utils {

// An on/off switch: a tap flips it, slides its handle to the other end at a steady speed (a second tap on the
// way turns it back from where it is) and swaps the background colour. Sits next to a platform button.
class MenuSwitchButton : public engine::Cloneable<MenuSwitchButton> {
  public:
    static constexpr float HANDLE_SPEED = 500.f;  // canvas units per second

    engine::Event<bool> Toggled;

    engine::Ref<engine::RectTransform> _handleRectTransform;
    std::array<float, 2> _handlePositions{0.f, 0.f};  // the handle's x when off, then when on
    engine::Ref<engine::Image> _backgroundImage;
    engine::Color _offBackgroundColor{1.f, 0.5f, 0.f, 1.f};
    engine::Color _onBackgroundColor{0.f, 0.5f, 0.8f, 1.f};
    engine::Ref<Animations::AnimationPlayer> _animationOnToggle;
    Core::Haptics::HapticsType _haptic = Core::Haptics::HapticsType::None;

    bool IsOn() const { return _isOn; }
    // Moves the handle at once, without the event.
    void SetIsOn(bool on);
    void SetInstantly(bool on);
    // A tap; the event only when sendEvent.
    void Press(bool sendEvent = true);
    bool IsInteractable() const;
    void SetIsInteractable(bool interactable);

    void Awake() override;
    // Shows the current state once the template has set the links.
    void Start() override;

  private:
    engine::Routine MoveHandle(bool on);

    engine::Ref<engine::Button> _button;
    engine::RoutineHandle _handleRoutine;
    bool _isOn = false;
};

}  // namespace BrannicTools::Menus::Utils
