#pragma once
#include "menus/MenuInstance.h"

namespace Game::UI {

// The squad screen behind the home screen's squad tab. Its cards, squad places and upgrades are not built
// yet: without a template the menu manager reports the missing screen and the home screen carries on.
class SquadMenu : public BrannicTools::Menus::MenuInstance<SquadMenu> {};

}  // namespace Game::UI
