#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class Animation;
class Button;
class Object;
class Text;
}  // namespace engine

namespace Game::UI {

class TabGroup;

// One tab of the home screen's tab bar. A tap selects it (raising OnClick) unless the group is busy or the
// tab is already selected; selecting and unselecting play the tab's clips, during which the whole group
// ignores taps. A badge on the tab tells of something new or upgradable behind it.
class TabButton : public engine::Cloneable<TabButton> {
  public:
    static constexpr const char* NEW_NOTIFICATION = "New!";

    // Authored links; set before the tab's object first activates.
    engine::Ref<engine::Button> _button;
    engine::Ref<TabGroup> _tabGroup;
    engine::Ref<engine::Animation> _tabAnimation;
    std::string _selectedClip;
    std::string _unselectedClip;
    engine::Ref<engine::Object> _notificationBadge;
    engine::Ref<engine::Text> _notificationText;

    engine::Event<> OnClick;

    bool IsSelected() const { return _isSelected; }

    virtual void OnClickHandler();
    virtual void SelectAnimation();
    void UnselectAnimation();
    virtual void Unselect();
    virtual void Select() { OnClickHandler(); }

    void ShowNewNotification();
    void ShowUpgradeNotification();
    void HideNotification();

    void Awake() override;
    void OnEnable() override;

  protected:
    TabGroup* Group() const { return _tabGroup.get(); }
    // Whether a tap may do anything now: the group is neither animating nor started.
    bool GroupAcceptsInput() const;
    // Plays a clip of the tab's animation; its length in seconds (0 when there is no such clip).
    float PlayTabClip(const std::string& clip);
    // Clears the group's transition flag after delay seconds of game time (the clips run on game time).
    void EndTransitionAfter(float delay);

    bool _isSelected = false;

  private:
    // Listens to the button once its link is set (the template may set it after the tab woke).
    void Link();
    bool _linked = false;
};

}  // namespace Game::UI
