/*
 * Keeps the registry of live menus, builds missing ones from templates and looks after what they
 * share: running transitions, the overlay camera, tags and the show sequence. A request by name
 * goes to the registry first, then to a template lookup, and the new menu is registered under its
 * class name and initialized. A dictionary for lookups and a list for queries hold the same menus,
 * so both must change together. Menus report back when they are enabled or disabled, and that
 * count switches the overlay camera on and off.
 */
#include "menus/MenuManager.h"

#include <algorithm>
#include <memory>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "menus/FeedbackLayer.h"
#include "menus/MasksUtility.h"
#include "menus/MenuTags.h"
#include "menus/MenuVisibility.h"
#include "menus/ScreenSpaceCamera.h"

namespace BrannicTools::Menus {

using Utils::MasksUtility;

void MenuManager::Awake() {
    // The base class runs first because the Instance() test below relies on the singleton being
    // settled.
    Core::Singleton<MenuManager>::Awake();
    // A second manager is on its way out: it must not register anything.
    if (Instance() != this) return;

    // Menus placed under the manager by hand are kept only when they are persistent.
    for (Menu* menu : object().getComponentsInChildren<Menu>(true)) {
        // Registering or destroying an earlier menu may have taken this one with it.
        if (menu->isDestroyed() || menu->object().isDestroyed()) continue;
        if (menu->basics.InstanceMode == EMenuInstanceMode::Persistent)
            RegisterMenu(menu);
        else
            menu->object().destroy();
    }

    if (UseScreenSpaceCamera && !_uiFeedbackPrefab.empty()) {
        if (engine::Object* layerObject = engine().templates().instantiate(_uiFeedbackPrefab, &object())) {
            layerObject->setName(UI_FEEDBACK_NAME);
            if (auto* layer = layerObject->getComponentInChildren<FeedbackLayer>(true)) {
                const engine::Lifetime life = lifetime();
                // The listeners are attached before Initialize, so objects the layer shows from
                // there on are counted. The lifetime ties them to this manager.
                layer->FeedbackAdded.add(life, [this] { OnFeedbackAdded(); });
                layer->FeedbackRemoved.add(life, [this] { OnFeedbackRemoved(); });
                layer->Initialize(ScreenSpaceCamera());
            }
        }
    }

    if (!_persistent) {
        engine::SceneManager& scenes = engine().scenes();
        if (scenes.activeScene() && object().scene() != scenes.activeScene())
            scenes.moveToScene(&object(), scenes.activeScene());
    }

    LogMenuPrefabs(false);
}

void MenuManager::OnDestroy() {
    // The handles are stopped directly because StopTransition would erase from the map being
    // walked.
    for (auto& [menu, handle] : _transitioners) stopRoutine(handle);
    _transitioners.clear();
    Core::Singleton<MenuManager>::OnDestroy();
}

// The lookup the other methods go through: a dead entry is purged on the way, which frees its ID
// for a new menu.
Menu* MenuManager::RegisteredMenu(const std::string& id) {
    auto it = menusInDictionnary.find(id);
    if (it == menusInDictionnary.end()) return nullptr;
    Menu* menu = it->second.get();
    // Destroyed behind the manager's back (its scene went away): forget it.
    if (!menu || menu->isDestroyed() || menu->object().isDestroyed()) {
        RemoveFromRegistry(menu, id);
        return nullptr;
    }
    return menu;
}

void MenuManager::RemoveFromRegistry(Menu* menu, const std::string& id) {
    menusInDictionnary.erase(id);
    // The menu may be null here, when its reference has already emptied; the sweep then just
    // removes empty references.
    std::erase_if(menusInList, [menu](const engine::Ref<Menu>& m) { return !m || m.get() == menu; });
    if (menu) StopTransition(menu);
}

// Finds which menu class a template holds by building it once under a temporary object. The answer
// is cached even when it is empty, so a template without a menu is not built again.
const std::string& MenuManager::MenuIdOfTemplate(const std::string& templateName) {
    auto cached = _templateMenuIds.find(templateName);
    if (cached != _templateMenuIds.end()) return cached->second;
    std::string id;
    if (engine().templates().has(templateName)) {
        engine::Object* holder = engine().createObject("[Menu template probe]");
        // Switched off before anything is built under it, so that the probe menu does not come up
        // as an active one.
        holder->setActive(false);
        if (engine::Object* built = engine().templates().instantiate(templateName, holder))
            if (const Menu* menu = built->getComponentInChildren<Menu>(true)) id = menu->ID();
        holder->destroy();
    }
    return _templateMenuIds.emplace(templateName, std::move(id)).first->second;
}

// Goes from cheap to costly: the cache, then a listed template with the same name, then a look
// inside each listed template, and last the ones registered at run time. Empty when nothing
// matches.
std::string MenuManager::GetMenuPrefab(const std::string& name) {
    auto it = _menusPrefabsDictionary.find(name);
    if (it != _menusPrefabsDictionary.end()) return it->second;
    // Templates are usually named after their menu: that needs no look inside.
    if (std::find(_menusPrefabs.begin(), _menusPrefabs.end(), name) != _menusPrefabs.end())
        return _menusPrefabsDictionary[name] = name;
    for (const std::string& prefab : _menusPrefabs)
        if (!prefab.empty() && MenuIdOfTemplate(prefab) == name)
            return _menusPrefabsDictionary[name] = prefab;
    // Reached only after the listed templates, so a listed one wins over one registered at run
    // time for the same menu.
    for (const std::string& prefab : _registeredMenusPrefabs)
        if (!prefab.empty() && MenuIdOfTemplate(prefab) == name) return prefab;
    return {};
}

// The created object hangs under the manager but is not registered yet; the caller does that or
// destroys it. No matching template and a failed build give the same message.
engine::Object* MenuManager::InstantiateMenuTemplate(const std::string& name,
                                                     const std::string& missingMessage) {
    const std::string prefab = GetMenuPrefab(name);
    engine::Object* created = prefab.empty() ? nullptr : engine().templates().instantiate(prefab, &object());
    if (!created) {
        engine::Log::error(missingMessage);
        return nullptr;
    }
    return created;
}

bool MenuManager::RegisterMenu(Menu* menu) {
    if (!menu) return false;
    const std::string& id = menu->ID();
    // Asking through RegisteredMenu means that a destroyed menu with the same ID does not block
    // the new one. Registering the same menu twice fails here too.
    if (RegisteredMenu(id)) {
        engine::Log::error("A menu with ID " + id + " is already registered!");
        return false;
    }
    // Both collections are filled before Initialize, which may show the menu at once: a listener
    // that asks for it by name then gets this one, not a second copy.
    menusInDictionnary.emplace(id, menu);
    menusInList.emplace_back(menu);
    if (auto* rect = menu->getComponent<engine::RectTransform>()) rect->setAnchoredPosition({0.f, 0.f});
    menu->Initialize();
    return true;
}

// Only records the name. The template is first looked into when a lookup by menu name gets as far
// as this list.
void MenuManager::RegisterNewMenuPrefab(const std::string& templateName) {
    const auto listed = [&](const std::vector<std::string>& list) {
        return std::find(list.begin(), list.end(), templateName) != list.end();
    };
    if (listed(_menusPrefabs) || listed(_registeredMenusPrefabs)) {
        engine::Log::info("New menu prefab " + templateName + " is already registered!");
        return;
    }
    _registeredMenusPrefabs.push_back(templateName);
    engine::Log::info("New menu prefab " + templateName + " registered successfully!");
}

Menu* MenuManager::GetMenu(const std::string& name) {
    if (Menu* menu = RegisteredMenu(name)) return menu;
    return LoadMenu(name);
}

Menu* MenuManager::LoadMenu(const std::string& name) {
    // Repeated from GetMenu for direct callers, so loading a menu that is already there returns
    // it.
    if (Menu* menu = RegisteredMenu(name)) return menu;
    engine::Object* created =
        InstantiateMenuTemplate(name, "Unable to find prefab to instantiate " + name + "!");
    if (!created) return nullptr;
    created->setName(name);
    // The menu must sit on the template's root object. Without one, or when its ID is taken, the
    // fresh object is destroyed so that nothing unregistered stays under the manager.
    Menu* menu = created->getComponent<Menu>();
    if (!menu || !RegisterMenu(menu)) {
        created->destroy();
        return nullptr;
    }
    return menu;
}

void MenuManager::UnloadMenu(Menu* menu) {
    if (!menu) return;
    const std::string id = menu->ID();
    // A menu whose ID is not registered is left alone, which also makes a second unload do
    // nothing.
    if (!menusInDictionnary.count(id)) return;
    // Unregistered first, so that lookups made while the object is being destroyed no longer find
    // it.
    RemoveFromRegistry(menu, id);
    menu->object().destroy();
}

void MenuManager::UnloadAllManagedMenus() {
    for (Menu* menu : MenusWhere([](Menu& m) { return m.basics.InstanceMode == EMenuInstanceMode::Managed; }))
        UnloadMenu(menu);
}

void MenuManager::HideAllMenusImmediately() {
    // Works on a copied list, because a Transient menu removes itself from menusInList as it
    // hides.
    for (Menu* menu : ShownOrAlmostMenus()) menu->HideImmediately();
}

void MenuManager::HideAllMenus(Callback callback) {
    const std::vector<Menu*> menus = ShownOrAlmostMenus();
    // The counter and the callback are shared by the end steps of the menus, which may finish long
    // after this call returns. With three menus it goes 3, 2, 1, 0 and the last one to finish runs
    // the callback.
    auto countdown = std::make_shared<int>(static_cast<int>(menus.size()));
    auto pending = std::make_shared<Callback>(std::move(callback));
    for (Menu* menu : menus) {
        menu->Hide(
            [countdown, pending] {
                if (--*countdown > 0 || !*pending) return;
                // Moved out before it runs, so that it cannot run a second time.
                Callback once = std::move(*pending);
                *pending = nullptr;
                once();
            },
            nullptr);
    }
}

// Common filter of the queries below: it skips emptied references and objects already marked
// destroyed. The result is a separate list, so callers may load or unload menus while walking it.
template <typename Predicate>
std::vector<Menu*> MenuManager::MenusWhere(Predicate predicate) const {
    std::vector<Menu*> out;
    for (const engine::Ref<Menu>& ref : menusInList) {
        Menu* menu = ref.get();
        if (menu && !menu->object().isDestroyed() && predicate(*menu)) out.push_back(menu);
    }
    return out;
}

std::vector<Menu*> MenuManager::DisplayedMenus() const {
    // Includes menus that are still hiding, which ShownOrAlmostMenus leaves out.
    return MenusWhere([](Menu& m) { return m.IsDisplayed(); });
}

std::vector<Menu*> MenuManager::ShownOrAlmostMenus() const {
    return MenusWhere([](Menu& m) { return m.IsShownOrAlmost(); });
}

std::vector<Menu*> MenuManager::HiddenOrAlmostMenus() const {
    return MenusWhere([](Menu& m) { return m.IsHiddenOrAlmost(); });
}

std::vector<Menu*> MenuManager::InInvisibleModeMenus() const {
    return MenusWhere([](Menu& m) { return m.InvisibleMode(); });
}

// Positions are 1-based, as MaskIndexes gives them. Tags 5 has bits 0 and 2 set, giving positions
// 3 and 1, so it matches a request for position 1 but not for 2.
std::vector<Menu*> MenuManager::MenusWithPositions(const std::vector<int>& positions) const {
    return MenusWhere([&](Menu& m) {
        if (m.Tags == -1) return true;
        if (m.Tags <= 0) return false;
        for (int index : MasksUtility::MaskIndexes(m.Tags))
            if (std::find(positions.begin(), positions.end(), index) != positions.end()) return true;
        return false;
    });
}

std::vector<Menu*> MenuManager::MenusWithTag(const std::string& tag) const {
    auto it = std::find(_menusTags.begin(), _menusTags.end(), tag);
    if (it == _menusTags.end()) {
        engine::Log::error("Unable to find " + tag + " tag!");
        return {};
    }
    // The list index is zero-based, so the first tag becomes position 1.
    return MenusWithPositions({static_cast<int>(it - _menusTags.begin()) + 1});
}

std::vector<Menu*> MenuManager::MenusWithTag(const std::vector<std::string>& tags) const {
    std::vector<int> positions;
    for (std::size_t i = 0; i < _menusTags.size(); ++i)
        if (std::find(tags.begin(), tags.end(), _menusTags[i]) != tags.end())
            positions.push_back(static_cast<int>(i) + 1);
    // Unknown tags are ignored as long as one of the requested tags is known; the error is for
    // when none is.
    if (positions.empty()) {
        std::string requested;
        for (const std::string& tag : tags) requested += (requested.empty() ? "" : ", ") + tag;
        engine::Log::error("Unable to find " + requested + " tags!");
        return {};
    }
    return MenusWithPositions(positions);
}

void MenuManager::ClearMenusSequence() {
    _sequence.clear();
}

// Only queues the menu; ShowNextMenuInSequence has to be called to start the chain.
void MenuManager::AddInSequence(Menu* menu) {
    _sequence.emplace_back(menu);
}

// Shows the first queued menu and, if more wait, stores a call to itself as that menu's hide
// callback. With animated hides the next menu therefore starts to show as the current one starts
// to leave. A menu must not be shown already when its turn comes, since Show would then not store
// the callback.
void MenuManager::ShowNextMenuInSequence() {
    std::erase_if(_sequence, [](const engine::Ref<Menu>& m) { return !m; });
    if (_sequence.empty()) return;
    // Taken out before it is shown: showing may already hide it again and ask for the next one.
    Menu* first = _sequence.front().get();
    const bool more = _sequence.size() > 1;
    _sequence.erase(_sequence.begin());
    if (more)
        first->Show([self = engine::Ref<MenuManager>(this)] {
            if (self) self->ShowNextMenuInSequence();
        });
    else
        first->Show();
}

void MenuManager::PlayTransition(Menu* menu, engine::Routine routine) {
    if (!menu) return;
    // A menu has one transition at a time: a new one replaces whatever is running, such as a hide
    // interrupted by a show.
    StopTransition(menu);
    const engine::RoutineHandle handle = startRoutine(std::move(routine));
    // A routine that ended in its first step (a zero duration) leaves nothing to stop; one started meanwhile
    // by its own end callback already holds the slot.
    if (engine().routines().isRunning(handle) && !_transitioners.count(menu)) _transitioners[menu] = handle;
}

void MenuManager::StopTransition(Menu* menu) {
    auto it = _transitioners.find(menu);
    if (it == _transitioners.end()) return;
    // Copied out because erasing invalidates the iterator.
    const engine::RoutineHandle handle = it->second;
    _transitioners.erase(it);
    stopRoutine(handle);
}

bool MenuManager::HasRunningTransition(Menu* menu) const {
    auto it = _transitioners.find(menu);
    // A routine that finished by itself may still have its entry here, so the entry alone does not
    // prove that it is running.
    return it != _transitioners.end() && engine().routines().isRunning(it->second);
}

// Counts what currently needs the overlay camera: enabled screen space menus and feedback objects.
// Going from 2 to 1 leaves the camera on, and from 1 to 0 turns it off. The count is kept even
// without a camera, and ScreenSpaceCamera() applies it when it sets one up.
void MenuManager::CountScreenSpace(int delta) {
    _screenSpaceMenusShowing += delta;
    // Only the camera already there: counting also happens while everything is torn down, when nothing may be
    // built any more.
    BrannicTools::Menus::ScreenSpaceCamera* overlay = m_screenSpaceCamera.get();
    if (!overlay) overlay = BrannicTools::Menus::ScreenSpaceCamera::Instance();
    engine::Camera* camera = overlay ? overlay->Camera() : nullptr;
    if (!camera) return;
    if (delta > 0 && _screenSpaceMenusShowing > 0) camera->setEnabled(true);
    if (delta < 0 && _screenSpaceMenusShowing <= 0) camera->setEnabled(false);
}

void MenuManager::MenuWasEnabled(Menu* menu) {
    // The render mode has to read the same when the menu is disabled, or the additions and
    // subtractions no longer balance.
    if (UseScreenSpaceCamera && menu->RenderMode() == engine::RenderMode::ScreenSpaceCamera)
        CountScreenSpace(1);
    OnMenuEnabled.invoke(menu);
}

void MenuManager::MenuWasDisabled(Menu* menu) {
    if (UseScreenSpaceCamera && menu->RenderMode() == engine::RenderMode::ScreenSpaceCamera)
        CountScreenSpace(-1);
    OnMenuDisabled.invoke(menu);
}

void MenuManager::OnFeedbackAdded() {
    if (UseScreenSpaceCamera) CountScreenSpace(1);
}

void MenuManager::OnFeedbackRemoved() {
    if (UseScreenSpaceCamera) CountScreenSpace(-1);
}

// A MenuTags instance comes first, then the manager's own list, and the defaults when that list is
// empty.
const std::vector<std::string>& MenuManager::MenusTags() const {
    if (const MenuTags* tags = MenuTags::Instance()) return tags->Tags;
    return _menusTags.empty() ? DefaultMenusTags : _menusTags;
}

// Finds or builds the overlay camera on first use: an existing instance is preferred, otherwise
// the template is instantiated. Null when the feature is off or neither gives a camera.
BrannicTools::Menus::ScreenSpaceCamera* MenuManager::ScreenSpaceCamera() {
    if (!UseScreenSpaceCamera) return nullptr;
    if (!m_screenSpaceCamera) {
        m_screenSpaceCamera = BrannicTools::Menus::ScreenSpaceCamera::Instance();
        if (!m_screenSpaceCamera && !_screenSpaceCameraPrefab.empty()) {
            if (engine::Object* created = engine().templates().instantiate(_screenSpaceCameraPrefab)) {
                std::string name = created->name();
                // Cuts the first clone marker out of the name, if there is one.
                if (const std::size_t at = name.find(CLONE); at != std::string::npos)
                    name.erase(at, std::string_view(CLONE).size());
                created->setName(name);
                m_screenSpaceCamera = created->getComponent<BrannicTools::Menus::ScreenSpaceCamera>();
            }
        }
        if (!m_screenSpaceCamera) return nullptr;
        TryPutScreenSpaceCameraInStack();
        // Menus may have been counted before the camera was there, so its switch is set from the
        // current count.
        if (engine::Camera* camera = m_screenSpaceCamera->Camera())
            camera->setEnabled(_screenSpaceMenusShowing > 0);
    } else if (!_screenSpaceCameraStackedIn) {
        // The camera may have been set up when no base camera was available, so later calls try
        // again until one is recorded.
        TryPutScreenSpaceCameraInStack();
    }
    return m_screenSpaceCamera.get();
}

void MenuManager::TryPutScreenSpaceCameraInStack() {
    if (_screenSpaceCameraStackedIn || !m_screenSpaceCamera) return;
    engine::Camera* overlay = m_screenSpaceCamera->Camera();
    if (!overlay) return;
    engine::Camera* base = engine::Camera::main(engine());
    // The overlay may itself be the main camera and cannot be stacked on itself; the search below
    // then looks for another base.
    if (base == overlay) base = nullptr;
    if (base) {
        if (m_screenSpaceCamera->StackedOn() == base) return;
    } else {
        for (engine::Camera* camera : engine::Camera::allCameras(engine()))
            if (camera != overlay && BrannicTools::Menus::ScreenSpaceCamera::IsBaseCamera(*camera)) {
                base = camera;
                break;
            }
    }
    // With no base camera yet nothing is recorded, which leaves the next call free to retry.
    if (!base) return;
    m_screenSpaceCamera->SetOverlay();
    m_screenSpaceCamera->StackOn(*base);
    _screenSpaceCameraStackedIn = base;
}

void MenuManager::SetInvisibleMode(bool invisible) {
    if (_invisibleMode == invisible) return;
    _invisibleMode = invisible;
    // Only menus whose visibility component puts them in the invisible list are touched; the
    // others keep their alpha.
    for (Menu* menu : MenusWhere([](Menu& m) { return m.InInvisibleList(); }))
        menu->SetInvisibleMode(invisible);
}

void MenuManager::LogMenuPrefabs(bool addRegistered) {
    std::string line = "MenuManager uses menus :";
    for (const std::string& prefab : _menusPrefabs) line += " " + prefab + ",";
    line.pop_back();
    engine::Log::info(line);
    if (!addRegistered) return;
    std::string registered = "Registered Menu prefabs :";
    if (_registeredMenusPrefabs.empty()) {
        registered += " None";
    } else {
        for (const std::string& prefab : _registeredMenusPrefabs) registered += " " + prefab + ",";
        // Drops the comma after the last name; the list is not empty in this branch.
        registered.pop_back();
    }
    engine::Log::info(registered);
}

}  // namespace BrannicTools::Menus
