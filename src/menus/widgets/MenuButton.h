#pragma once
#include <memory>

#include "core/Haptics.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class ParticleSystem;
class RectTransform;
}  // namespace engine

namespace BrannicTools::Menus::Animations {
class AnimationSettings;
}

namespace BrannicTools::Menus::Utils {

// The screens' button: sits next to a platform button (add it after the engine::Button) and adds an
// animation when it appears, an idle animation, a click animation, a haptic and a particle burst on click.
// Screens listen to Clicked. Set the assets before the object activates.
class MenuButton : public engine::Cloneable<MenuButton> {
  public:
    using SettingsPtr = std::shared_ptr<const Animations::AnimationSettings>;

    engine::Event<> Clicked;

    SettingsPtr _enableAnimation;  // played each time the button becomes active
    SettingsPtr _activeAnimation;  // idle animation, after the enable animation
    SettingsPtr _clickAnimation;
    Core::Haptics::HapticsType _clickHaptic = Core::Haptics::HapticsType::LightImpact;
    engine::Ref<engine::ParticleSystem> _particleSystem;

    void PlayActiveAnimation();
    bool IsInteractable() const;
    void SetIsInteractable(bool interactable);

    engine::Button* Button() const { return _button.get(); }
    engine::RectTransform* RectTransform() const { return _rectTransform.get(); }

    void Awake() override;
    void OnEnable() override;

  private:
    void Link();
    void OnClicked();

    engine::Ref<engine::Button> _button;
    engine::Ref<engine::RectTransform> _rectTransform;
};

}  // namespace BrannicTools::Menus::Utils
