#pragma once

namespace BrannicTools::Menus {

// How long a menu stays loaded (MenuManager::EMenuInstanceMode).
enum class EMenuInstanceMode {
    // Lives as long as the manager; only a direct UnloadMenu removes it.
    Persistent = 0,
    // Unloaded (unregistered and destroyed) each time it finishes hiding.
    Transient = 1,
    // Stays loaded after hiding until it is unloaded on request.
    Managed = 2,
};

}  // namespace BrannicTools::Menus
