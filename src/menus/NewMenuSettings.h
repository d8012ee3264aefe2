#pragma once
#include <string>

#include "menus/EMenuInstanceMode.h"
#include "menus/NewCanvasSettings.h"

namespace BrannicTools::Menus {

// How new menu templates are made (MenuManager::NewMenuSettings): their folder, instance mode, layer, whether
// they get a safe area, and their canvas.
struct NewMenuSettings {
    static constexpr const char* DEFAULT_MENUS_PATH = "app/menus";

    std::string Path = DEFAULT_MENUS_PATH;
    EMenuInstanceMode MenuInstanceMode = EMenuInstanceMode::Managed;
    int Layer = 5;
    bool CreateSafeArea = true;
    NewCanvasSettings CanvasSettings;
};

}  // namespace BrannicTools::Menus
