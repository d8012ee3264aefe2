#pragma once
#include "menus/MenuManager.h"

namespace Game::UI {

// The screen of class T if the menu manager has it registered, without creating it. For the calls that only
// matter to a screen that is already up (a tutorial's next step only acts while it shows): asking Instance()
// there would build the screen, or log a missing template, on every home opening.
template <typename T>
T* RegisteredMenu() {
    auto* manager = BrannicTools::Menus::MenuManager::Instance();
    if (!manager) return nullptr;
    const auto& menus = manager->Menus();
    const auto found = menus.find(BrannicTools::Menus::MenuManager::GetMenuID<T>());
    if (found == menus.end() || !found->second || found->second->object().isDestroyed()) return nullptr;
    return dynamic_cast<T*>(found->second.get());
}

}  // namespace Game::UI
