#pragma once
#include <functional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "menus/Menu.h"
#include "menus/NewMenuSettings.h"

namespace engine {
class Canvas;
}

namespace BrannicTools::Menus {

namespace Utils {
class SafeArea;
}

// Makes menu templates the way the editor tool lays them out, so screens only add their content:
//
//   root  (canvas + scaler from NewCanvasSettings, the menu T, on the UI layer)
//   └─ Body  (full-screen rectangle + alpha group: what the transitions animate)
//      └─ SafeArea  (when CreateSafeArea: the part of the screen clear of notches and the banner)
//
// The tree is built inactive and activated once `fill` has set the menu's fields and added the content, so
// everything wakes with its settings in place.
class MenuTemplateBuilder {
  public:
    struct Parts {
        engine::Canvas* canvas = nullptr;
        Body* body = nullptr;
        Utils::SafeArea* safeArea = nullptr;
        // Where content goes: the safe area, or the body without one.
        engine::Object* content = nullptr;
    };

    template <typename T>
    using Fill = std::function<void(T& menu, Parts& parts)>;

    template <typename T>
    static T* Build(const std::string& name, engine::Object* parent, const Fill<T>& fill = {},
                    const NewMenuSettings& settings = {}) {
        Parts parts;
        engine::Object* root = BuildLayout(name, parent, settings, parts);
        T* menu = root->addComponent<T>();
        menu->basics.InstanceMode = settings.MenuInstanceMode;
        menu->basics.Body = parts.body;
        if (fill) fill(*menu, parts);
        root->setLayerRecursively(settings.Layer);
        root->setActive(true);
        return menu;
    }

    // Registers the template under name (usually T's ID, which spares the manager a look inside).
    template <typename T>
    static void Register(engine::Engine& engine, const std::string& name, Fill<T> fill = {},
                         NewMenuSettings settings = {}) {
        engine.templates().add(name, [name, fill = std::move(fill), settings](engine::Object* parent) {
            return &Build<T>(name, parent, fill, settings)->object();
        });
    }

  private:
    // The inactive root with its canvas, body and safe area.
    static engine::Object* BuildLayout(const std::string& name, engine::Object* parent,
                                       const NewMenuSettings& settings, Parts& parts);
};

}  // namespace BrannicTools::Menus
