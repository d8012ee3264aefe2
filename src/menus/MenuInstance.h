#pragma once
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "menus/Menu.h"
#include "menus/MenuManager.h"

namespace BrannicTools::Menus {

// The screen instance accessor: a screen class derives from MenuInstance<itself> (instead of Menu, or of
// another Menu subclass given as Base) and is reached through T::Instance(), which asks the manager to create
// the screen from its template on first use and remembers it until it is unloaded:
//
//     class HomeScreen : public Menus::MenuInstance<HomeScreen> { ... };
//     HomeScreen::Instance()->Show();
//
// Without a manager the accessor only answers what it remembers (possibly nothing).
template <typename T, typename Base = Menu>
class MenuInstance : public Base {
  public:
    static T* Instance() {
        if (Live() || !MenuManager::Exists()) return Live();
        _instance = MenuManager::Instance()->template CreateManagedMenu<T>();
        return _instance.get();
    }

  private:
    // An unloaded screen is destroyed at the end of the frame; from the unload on it no longer counts.
    static T* Live() {
        T* instance = _instance.get();
        return instance && !instance->object().isDestroyed() ? instance : nullptr;
    }

    static inline engine::Ref<T> _instance;
};

}  // namespace BrannicTools::Menus
