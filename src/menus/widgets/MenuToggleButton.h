#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace BrannicTools::Menus::Animations {
class AnimationPlayer;
}

namespace BrannicTools::Menus::Utils {

// An on/off toggle that shows one of two sprites on its image (sound on / sound off). Sits next to a platform
// button; a tap flips it.
class MenuToggleButton : public engine::Cloneable<MenuToggleButton> {
  public:
    engine::Event<bool> Toggled;

    engine::Ref<engine::Image> _image;
    std::string _spriteOn;
    std::string _spriteOff;
    engine::Ref<Animations::AnimationPlayer> _toggleAnimation;

    bool IsOn() const { return _isOn; }
    // Changes the sprite at once, without the event.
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
    engine::Ref<engine::Button> _button;
    bool _isOn = false;
};

}  // namespace BrannicTools::Menus::Utils
