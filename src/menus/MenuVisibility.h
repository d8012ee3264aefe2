#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace BrannicTools::Menus {

class Menu;

// Marks a menu as one that the manager's invisible mode hides (its alpha group cleared) while the mode is on.
// A menu without this component is not in the invisible list.
class MenuVisibility : public engine::Cloneable<MenuVisibility> {
  public:
    MenuVisibility() = default;
    // A copy finds the menu of its own object.
    MenuVisibility(const MenuVisibility& other)
        : engine::Cloneable<MenuVisibility>(other), InInvisibleList(other.InInvisibleList) {}

    bool InInvisibleList = false;

    // The menu on the same object.
    BrannicTools::Menus::Menu* Menu();

  private:
    engine::Ref<BrannicTools::Menus::Menu> _menu;
};

}  // namespace BrannicTools::Menus
