#pragma once
#include <functional>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/Singleton.h"
#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "menus/EMenuInstanceMode.h"
#include "menus/Menu.h"
#include "menus/MenuId.h"

namespace engine {
class Camera;
}

namespace BrannicTools::Menus {

class ScreenSpaceCamera;

// The one registry of menus. It creates menus on demand from their templates (engine::Templates builders
// registered by name), keeps them by ID, hides all of them at once, unloads them by instance mode, plays
// menus one after another, owns every menu's running transition (one per menu) and keeps the overlay camera
// that draws camera-rendered menus on exactly while one of them (or a feedback object) is showing.
//
// The authored settings below are read when the manager starts (when its object first activates): set them on
// an inactive object, then activate it.
class MenuManager : public Core::Singleton<MenuManager> {
  public:
    using EMenuInstanceMode = BrannicTools::Menus::EMenuInstanceMode;
    using Callback = std::function<void()>;
    using TransitionPtr = Menu::TransitionPtr;

    static constexpr const char* CLONE = "(Clone)";
    static constexpr const char* UI_FEEDBACK_NAME = "UiFeedback";
    static inline const std::vector<std::string> DefaultMenusTags{"Default"};

    // Authored settings.
    bool _persistent = true;
    std::vector<std::string> _menusPrefabs;  // template names
    std::vector<std::string> _menusTags;
    TransitionPtr _defaultTransitionIn;
    TransitionPtr _defaultTransitionOut;
    bool UseScreenSpaceCamera = false;
    std::string _screenSpaceCameraPrefab;  // template of the overlay camera
    std::string _uiFeedbackPrefab;         // template of the feedback layer

    engine::Event<Menu*> OnMenuEnabled;
    engine::Event<Menu*> OnMenuDisabled;

    static bool Exists() { return Instance() != nullptr; }

    // Lookup and creation. Menus are created as children of the manager, named by their ID.
    template <typename T>
    T* CreateManagedMenu();
    // The first registered menu that is a T (or derives from it); else CreateManagedMenu<T>().
    template <typename T>
    T* GetMenu();
    // Always a new copy of T's template (nothing when a T is already registered).
    template <typename T>
    T* LoadMenu();
    Menu* GetMenu(const std::string& name);
    Menu* LoadMenu(const std::string& name);
    template <typename T>
    static std::string GetMenuID() {
        return MenuId::Of<T>();
    }
    // The template name for a menu ID (or a template name); empty when there is none.
    std::string GetMenuPrefab(const std::string& name);
    // False (logged) when a menu with the same ID is registered; nothing is added then.
    bool RegisterMenu(Menu* menu);
    void RegisterNewMenuPrefab(const std::string& templateName);

    // Unloading: unregisters and destroys, without hiding.
    void UnloadMenu(Menu* menu);
    template <typename T>
    void UnloadMenu();
    template <typename T>
    void HideThenUnload();
    void UnloadAllManagedMenus();

    void HideAllMenusImmediately();
    // Animated hides of every shown or showing menu; callback runs once, when the last hide has ended.
    void HideAllMenus(Callback callback);

    // New lists, in registration order.
    std::vector<Menu*> DisplayedMenus() const;
    std::vector<Menu*> ShownOrAlmostMenus() const;
    std::vector<Menu*> HiddenOrAlmostMenus() const;
    std::vector<Menu*> InInvisibleModeMenus() const;
    std::vector<Menu*> MenusWithTag(const std::string& tag) const;
    std::vector<Menu*> MenusWithTag(const std::vector<std::string>& tags) const;
    const std::map<std::string, engine::Ref<Menu>>& Menus() const { return menusInDictionnary; }
    const std::vector<engine::Ref<Menu>>& MenusAsList() const { return menusInList; }

    // Menus shown one after another, each when the previous one starts hiding.
    void ClearMenusSequence();
    void AddInSequence(Menu* menu);
    template <typename T>
    void AddInSequence();
    void PlayMenusSequence() { ShowNextMenuInSequence(); }
    void ShowNextMenuInSequence();

    // The transition slot: at most one running transition per menu; playing a new one stops the old one.
    void PlayTransition(Menu* menu, engine::Routine routine);
    void StopTransition(Menu* menu);
    bool HasRunningTransition(Menu* menu) const;

    // Camera-rendered menus and feedback objects coming and going.
    void MenuWasEnabled(Menu* menu);
    void MenuWasDisabled(Menu* menu);
    void OnFeedbackAdded();
    void OnFeedbackRemoved();

    const std::vector<std::string>& MenusTags() const;
    TransitionPtr DefaultTransitionIn() const { return _defaultTransitionIn; }
    TransitionPtr DefaultTransitionOut() const { return _defaultTransitionOut; }
    bool ScreenSpaceIsActive() const { return _screenSpaceMenusShowing > 0; }
    int ScreenSpaceMenusShowing() const { return _screenSpaceMenusShowing; }
    // The overlay camera; created from its template on first use. Null when UseScreenSpaceCamera is off.
    BrannicTools::Menus::ScreenSpaceCamera* ScreenSpaceCamera();
    bool InvisibleMode() const { return _invisibleMode; }
    void SetInvisibleMode(bool invisible);

    void LogMenuPrefabs(bool addRegistered);

    void Awake() override;
    void OnDestroy() override;

  private:
    Menu* RegisteredMenu(const std::string& id);
    // Builds a template under the manager; null (with the given error) when no template answers to name.
    engine::Object* InstantiateMenuTemplate(const std::string& name, const std::string& missingMessage);
    // The ID of the menu a template builds; empty when it builds none. Learnt once per template by building
    // it under an inactive holder, where nothing of it wakes; only needed for templates not named after their
    // menu.
    const std::string& MenuIdOfTemplate(const std::string& templateName);
    void RemoveFromRegistry(Menu* menu, const std::string& id);
    void TryPutScreenSpaceCameraInStack();
    void CountScreenSpace(int delta);
    template <typename Predicate>
    std::vector<Menu*> MenusWhere(Predicate predicate) const;
    std::vector<Menu*> MenusWithPositions(const std::vector<int>& positions) const;

    std::vector<std::string> _registeredMenusPrefabs;
    std::unordered_map<std::string, std::string>
        _menusPrefabsDictionary;                                    // menu ID -> template, learnt on use
    std::unordered_map<std::string, std::string> _templateMenuIds;  // template -> menu ID
    int _screenSpaceMenusShowing = 0;
    engine::Ref<BrannicTools::Menus::ScreenSpaceCamera> m_screenSpaceCamera;
    engine::Ref<engine::Camera> _screenSpaceCameraStackedIn;
    std::map<std::string, engine::Ref<Menu>> menusInDictionnary;
    std::vector<engine::Ref<Menu>> menusInList;
    bool _invisibleMode = false;
    std::unordered_map<const Menu*, engine::RoutineHandle> _transitioners;
    std::vector<engine::Ref<Menu>> _sequence;
};

template <typename T>
T* MenuManager::CreateManagedMenu() {
    const std::string id = GetMenuID<T>();
    if (Menu* existing = RegisteredMenu(id)) {
        if (existing->basics.InstanceMode != EMenuInstanceMode::Persistent)
            engine::Log::info("Did not create " + id + " as it was already instantiated!");
        return dynamic_cast<T*>(existing);
    }
    engine::Object* created = InstantiateMenuTemplate(id, "Unable to find prefab for menu " + id + "!");
    if (!created) return nullptr;
    T* menu = created->getComponent<T>();
    if (!menu) {
        engine::Log::error("Template for menu " + id + " does not build a " + id + "!");
        created->destroy();
        return nullptr;
    }
    created->setName(id);
    if (!RegisterMenu(menu)) {
        created->destroy();
        return nullptr;
    }
    return menu;
}

template <typename T>
T* MenuManager::GetMenu() {
    for (const engine::Ref<Menu>& menu : menusInList)
        if (T* typed = dynamic_cast<T*>(menu.get())) return typed;
    return CreateManagedMenu<T>();
}

template <typename T>
T* MenuManager::LoadMenu() {
    const std::string id = GetMenuID<T>();
    engine::Object* created = InstantiateMenuTemplate(id, "Unable to find prefab to instantiate " + id + "!");
    if (!created) return nullptr;
    created->setName(id);
    T* menu = created->getComponent<T>();
    // A copy whose registration fails is not kept: an unregistered menu would be shown by nobody.
    if (!menu || !RegisterMenu(menu)) {
        created->destroy();
        return nullptr;
    }
    return menu;
}

template <typename T>
void MenuManager::UnloadMenu() {
    const std::string id = GetMenuID<T>();
    if (Menu* menu = RegisteredMenu(id)) {
        RemoveFromRegistry(menu, id);
        menu->object().destroy();
    }
}

template <typename T>
void MenuManager::HideThenUnload() {
    const std::string id = GetMenuID<T>();
    Menu* menu = RegisteredMenu(id);
    if (!menu) {
        engine::Log::info("Unable to find menu with type " + id + "!");
        return;
    }
    switch (menu->basics.InstanceMode) {
        case EMenuInstanceMode::Transient:
            menu->Hide();
            break;
        case EMenuInstanceMode::Managed:
            menu->Hide([self = engine::Ref<MenuManager>(this), target = engine::Ref<Menu>(menu)] {
                if (self) self->UnloadMenu(target.get());
            });
            break;
        case EMenuInstanceMode::Persistent:
            menu->Hide();
            engine::Log::info("Unable to unload " + id + " as it is in persistent mode!");
            break;
    }
}

template <typename T>
void MenuManager::AddInSequence() {
    const std::string name = GetMenuID<T>();
    Menu* menu = RegisteredMenu(name);
    if (!menu) {
        engine::Log::info("Unable to find menu named " + name + "!");
        return;
    }
    AddInSequence(menu);
}

}  // namespace BrannicTools::Menus
