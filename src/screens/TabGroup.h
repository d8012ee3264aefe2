#pragma once
#include "engine/core/Component.h"

namespace Game::UI {

// What the home screen's tabs share, on the tab bar: one tab animation at a time, and nothing at all once
// play was pressed (until the home screen resets the group on its next opening). Every tab reads these before
// reacting.
class TabGroup : public engine::Cloneable<TabGroup> {
  public:
    bool InTransition = false;
    bool StartPressed = false;
};

}  // namespace Game::UI
