#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "menus/MenuInstance.h"

namespace engine {
class Animation;
class RectTransform;
}  // namespace engine

namespace Game::UI {

class HomeTabButton;
class TabButton;

// The home screen: a tab bar over the play scene. The home tab doubles as the play button; the squad tab
// opens the squad screen. Each tab moves the camera to its own view. On every opening it looks through the
// family inventory and flags the squad tab when a family is new or can be upgraded, opening the matching
// tutorials the first time.
class MainMenu : public BrannicTools::Menus::MenuInstance<MainMenu> {
  public:
    static constexpr const char* HOME_CAMERA = "VCam_mainmenu";
    static constexpr const char* INVENTORY_CAMERA = "VCam_inventory";
    static constexpr const char* GAMEPLAY_CAMERA = "VCam_gameplay";
    static constexpr float kTabCameraSeconds = 0.5f;
    static constexpr float kPlayCameraSeconds = 1.f;
    // The home tab is selected this long after the screen opens, so its clip plays on a settled screen.
    static constexpr float kSelectHomeDelay = 0.1f;
    // Play: the tab bar drops out of sight, the HUD takes over once the camera has arrived, and the goal
    // banner follows.
    static constexpr float kTabsHiddenY = -280.f;
    static constexpr float kTabsMoveSeconds = 0.5f;
    static constexpr float kHudDelay = 1.f;
    static constexpr float kGoalDelay = 2.f;

    // Authored links.
    engine::Ref<engine::RectTransform> _tabs;
    engine::Ref<HomeTabButton> _homeTabButton;
    engine::Ref<TabButton> _squadTabButton;
    engine::Ref<engine::Animation> _capsuleAnimation;
    std::string _capsuleBumpClip;

    void OnHomeTabButtonSelected();
    void OnSquadTabButtonClicked();
    void OnPlayButtonClicked();
    // Opens the home screen on the squad tab.
    void GoToInventory();
    void BumpCapsuleAnimation();
    void ResetCapsuleAnimation() { _capsuleAvailable = false; }
    bool CapsuleAvailable() const { return _capsuleAvailable; }

    void OnEnable() override;

  protected:
    void OnShowStart() override;

  private:
    // Listens to the tabs once their links are set.
    void Link();
    // The inventory scan of an opening: notifications on the squad tab and the first-time tutorials.
    void ScanInventory();
    void FinishSquadTutorial();

    bool _capsuleAvailable = false;
    bool _linked = false;
};

}  // namespace Game::UI
