/*
 * Finds the menu on first use and keeps it; a failed lookup is tried again next call.
 */
#include "menus/MenuVisibility.h"

#include "engine/core/Object.h"
#include "menus/Menu.h"

namespace BrannicTools::Menus {

BrannicTools::Menus::Menu* MenuVisibility::Menu() {
    if (!_menu) _menu = getComponent<BrannicTools::Menus::Menu>();
    return _menu.get();
}

}  // namespace BrannicTools::Menus
