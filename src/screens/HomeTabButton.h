#pragma once
#include <string>

#include "screens/TabButton.h"

namespace Game::UI {

// The home tab, which doubles as the play button: a tap on it while it is selected starts play (OnClick);
// a tap while it is not selects it (OnSelected). Once selected it opens up into the play button, unless the
// upgrade tutorial is pointing the player elsewhere.
class HomeTabButton : public engine::Cloneable<HomeTabButton, TabButton> {
  public:
    // The open clip starts this long before the select clip ends, so the two read as one motion.
    static constexpr float kOpenOverlap = 0.15f;

    engine::Ref<engine::Animation> _buttonAnimation;
    std::string _openClip;
    std::string _resetClip;

    engine::Event<> OnSelected;

    void OnClickHandler() override;
    void SelectAnimation() override;
    void Unselect() override;
    // Selects without the play action; nothing while the group animates or when already selected.
    void Select() override;
    // Back to unselected with the group's flags cleared, for a new opening of the home screen.
    void Reset();

  private:
    void PlayButtonClip(const std::string& clip);
    void SelectTab();
};

}  // namespace Game::UI
