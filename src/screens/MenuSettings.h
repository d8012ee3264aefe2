#pragma once
#include <glm/vec2.hpp>
#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/tween/AnimationCurve.h"
#include "menus/MenuInstance.h"

namespace engine {
class Object;
class RectTransform;
}  // namespace engine

namespace BrannicTools::Menus::Animations {
class AnimationSettings;
}
namespace BrannicTools::Menus::Utils {
class MenuButton;
class MenuToggleButton;
}  // namespace BrannicTools::Menus::Utils

namespace Game::UI {

// The settings banner: a button that slides a small banner open with the sound and haptics switches and,
// during play, a home button. Its home-screen and gameplay versions differ in where they sit and in the home
// button. The switches live in the player save; they are applied when the banner starts and again every time
// it opens, so a restart keeps what the player chose.
class MenuSettings : public BrannicTools::Menus::MenuInstance<MenuSettings> {
  public:
    using AnimationPtr = std::shared_ptr<const BrannicTools::Menus::Animations::AnimationSettings>;

    static constexpr float kDefaultOpenCloseTime = 0.5f;
    // Where the banner sits below the top of the screen in each version, and how fast it gets there.
    static constexpr float kMainMenuY = -200.f;
    static constexpr float kGameplayY = -350.f;
    static constexpr float kVersionMoveSeconds = 0.5f;

    // Authored links and settings.
    engine::Ref<engine::RectTransform> _positionTransform;
    engine::Ref<BrannicTools::Menus::Utils::MenuButton> _openCloseButton;
    engine::Ref<engine::RectTransform> _openCloseTransform;
    AnimationPtr _openAnimation;
    AnimationPtr _closeAnimation;
    engine::Ref<engine::RectTransform> _bannerTransform;
    glm::vec2 _bannerClosedPosition{0.f};
    glm::vec2 _bannerOpenedPosition{0.f};
    engine::AnimationCurve _openCloseCurve = engine::AnimationCurve::easeInOut(0.f, 0.f, 1.f, 1.f);
    float _openCloseTime = kDefaultOpenCloseTime;
    engine::Ref<BrannicTools::Menus::Utils::MenuToggleButton> _soundToggle;
    engine::Ref<BrannicTools::Menus::Utils::MenuToggleButton> _hapticToggle;
    engine::Ref<BrannicTools::Menus::Utils::MenuToggleButton> _homeButton;
    engine::Ref<engine::Object> _homeButtonSeparator;
    // The banner's backdrop and its height in each version: without the home button the banner is shorter.
    engine::Ref<engine::RectTransform> _bannerBackground;
    float _bannerHeightMainMenu = 0.f;
    float _bannerHeightGameplay = 0.f;

    bool IsOpened() const { return _isOpened; }

    void OpenClose();
    void ToggleSound(bool on);
    void ToggleHaptics(bool on);
    // Back to the home screen, through the reload of the level.
    void Home(bool on);
    void SetMainMenuVersion();
    void SetGameplayVersion();

    // The saved sound and haptics switches, applied to the audio and the haptics facility.
    static void ApplySavedSettings();

    void Start() override;

  protected:
    void OnShowStart() override;
    void OnHideStart() override;

  private:
    void MoveBanner(glm::vec2 to);
    engine::Routine MovingBanner(glm::vec2 to);
    void SetVersion(float y, bool gameplay);
    void Unsubscribe();

    bool _isOpened = false;
    engine::RoutineHandle _bannerMove;
    engine::ScopedConnection _openCloseConnection, _soundConnection, _hapticConnection, _homeConnection;
};

}  // namespace Game::UI
