#pragma once

namespace Game::UI {

// What the home screen's tabs share: one tab animation at a time, and nothing at all once play was pressed
// (until the home screen resets the group on its next opening). Every tab reads these before reacting.
class TabGroup {
  public:
    bool InTransition = false;
    bool StartPressed = false;

    // Whether a tab may react to a tap now.
    bool AcceptsInput() const { return !InTransition && !StartPressed; }
};

}  // namespace Game::UI
