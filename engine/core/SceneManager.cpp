/*
 * Registers scene builders, loads and unloads scenes, and tracks which one is active. Direct calls
 * act at once; asynchronous ones queue an operation that tick() works through in order, ending in
 * the same build() and destroyScene(). The persistent scene is held apart from scenes_, so
 * lookups, unloads and single-mode loads don't touch it. Objects change scene through
 * moveToScene(), which transfers ownership of a whole subtree.
 */
#include "engine/core/SceneManager.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"

namespace engine {

SceneManager::SceneManager(Engine& engine)
    : engine_(engine), persistent_(std::make_unique<Scene>(PERSISTENT_SCENE_NAME, -1)) {
    persistent_->loaded_ = true;
}

SceneManager::~SceneManager() = default;

void SceneManager::registerScene(std::string name, Builder builder) {
    for (auto& r : registry_)
        if (r.name == name) {
            // Registering a name again swaps the builder but keeps its position, which is its
            // build index.
            r.builder = std::move(builder);
            return;
        }
    registry_.push_back({std::move(name), std::move(builder)});
}

const SceneManager::Registration* SceneManager::findRegistration(std::string_view name) const {
    for (const auto& r : registry_)
        if (r.name == name) return &r;
    return nullptr;
}

bool SceneManager::isRegistered(std::string_view name) const {
    return findRegistration(name) != nullptr;
}

int SceneManager::buildIndexOf(std::string_view name) const {
    for (std::size_t i = 0; i < registry_.size(); ++i)
        if (registry_[i].name == name) return static_cast<int>(i);
    return -1;
}

std::string SceneManager::nameOfBuildIndex(int index) const {
    if (index < 0 || index >= static_cast<int>(registry_.size())) return {};
    return registry_[static_cast<std::size_t>(index)].name;
}

Scene* SceneManager::build(const Registration& reg, LoadSceneMode mode) {
    if (mode == LoadSceneMode::Single) {
        // A copy, because destroyScene() erases from scenes_. Each removal of the active scene
        // raises activeSceneChanged: with A and B loaded and A active, listeners see A to B, B to
        // null, then null to the new scene.
        std::vector<Scene*> old = loadedScenes();
        for (Scene* s : old) destroyScene(s);
    }
    auto scene = std::make_unique<Scene>(reg.name, buildIndexOf(reg.name));
    Scene* raw = scene.get();
    scenes_.push_back(std::move(scene));
    // Raised before the builder runs, so activeSceneChanged listeners get a scene that is still
    // empty and not marked loaded.
    if (!active_ || mode == LoadSceneMode::Single) setActiveScene(raw);

    // Saved and restored because a builder may itself load another scene.
    Scene* outer = building_;
    building_ = raw;
    engine_.beginActivationBatch();
    if (reg.builder) reg.builder(*raw);
    building_ = outer;
    // Set before the activation batch closes, so the scene counts as loaded by then; sceneLoaded
    // follows once the batch has ended.
    raw->loaded_ = true;
    engine_.endActivationBatch();
    sceneLoaded.invoke(*raw, mode);
    return raw;
}

Scene* SceneManager::loadScene(std::string_view name, LoadSceneMode mode) {
    const Registration* reg = findRegistration(name);
    if (!reg) {
        Log::error("Scene '" + std::string(name) + "' couldn't be loaded because it has not been registered");
        return nullptr;
    }
    return build(*reg, mode);
}

std::shared_ptr<SceneOperation> SceneManager::loadSceneAsync(std::string_view name, LoadSceneMode mode) {
    if (!findRegistration(name)) {
        Log::error("Scene '" + std::string(name) + "' couldn't be loaded because it has not been registered");
        return nullptr;
    }
    auto op = std::make_shared<SceneOperation>();
    // Stores the name, not the registration pointer, which could dangle if registry_ grows before
    // tick() looks it up.
    op->sceneName_ = std::string(name);
    op->mode_ = mode;
    op->framesLeft_ = LOAD_FRAMES;
    pending_.push_back(op);
    return op;
}

std::shared_ptr<SceneOperation> SceneManager::unloadSceneAsync(std::string_view name) {
    if (!getSceneByName(name)) {
        Log::error("Scene '" + std::string(name) + "' couldn't be unloaded because it is not loaded");
        return nullptr;
    }
    auto op = std::make_shared<SceneOperation>();
    op->sceneName_ = std::string(name);
    op->unload_ = true;
    op->framesLeft_ = 1;
    pending_.push_back(op);
    return op;
}

bool SceneManager::unloadScene(std::string_view name) {
    Scene* s = getSceneByName(name);
    if (!s) return false;
    destroyScene(s);
    return true;
}

Scene* SceneManager::createScene(std::string name) {
    // A name already loaded returns that scene unchanged. New ones get index -1, have no builder
    // and don't raise sceneLoaded.
    if (Scene* existing = getSceneByName(name)) return existing;
    auto scene = std::make_unique<Scene>(std::move(name), -1);
    scene->loaded_ = true;
    Scene* raw = scene.get();
    scenes_.push_back(std::move(scene));
    if (!active_) setActiveScene(raw);
    return raw;
}

void SceneManager::tick() {
    // Operations run one after another, as on the platforms the game was designed for.
    while (!pending_.empty()) {
        // A shared copy keeps the operation alive after it leaves the queue, even if the caller
        // dropped its own.
        auto op = pending_.front();
        if (op->framesLeft_ > 0) {
            --op->framesLeft_;
            // Loading climbs to 0.9 as the frames run out: if LOAD_FRAMES were 3, it would read
            // 0.3, 0.6, 0.9. The scene is built on a later tick.
            if (!op->unload_)
                op->progress_ = 0.9f * static_cast<float>(LOAD_FRAMES - op->framesLeft_) / LOAD_FRAMES;
            else
                op->progress_ = 0.5f;
            return;
        }
        if (op->unload_) {
            // The scene may have gone since the request; the operation still completes.
            if (Scene* s = getSceneByName(op->sceneName_)) destroyScene(s);
        } else {
            // A load held back stays at the front and blocks every operation queued behind it.
            if (!op->allowSceneActivation) return;
            const Registration* reg = findRegistration(op->sceneName_);
            if (reg)
                build(*reg, op->mode_);
            else
                op->failed_ = true;
        }
        op->progress_ = 1.f;
        op->done_ = true;
        // Removed before the callback, so a handler that queues another operation finds this one
        // gone.
        pending_.erase(pending_.begin());
        op->completed.invoke();
        return;
    }
}

void SceneManager::destroyScene(Scene* scene) {
    if (!scene || scene == persistent_.get()) return;
    // Copied because sceneUnloaded is raised after the scene has been freed.
    const std::string name = scene->name();
    // Roots are destroyed while the scene is still listed and, if it was active, still active.
    for (Object* root : scene->rootObjects()) engine_.destroyNow(root);
    auto it = std::find_if(scenes_.begin(), scenes_.end(), [&](const auto& s) { return s.get() == scene; });
    std::unique_ptr<Scene> owned;
    if (it != scenes_.end()) {
        // Taken off the list but kept alive, so activeSceneChanged listeners can still read the
        // previous scene. The first remaining scene becomes active, or null if none is left.
        owned = std::move(*it);
        scenes_.erase(it);
    }
    if (active_ == scene) {
        Scene* next = scenes_.empty() ? nullptr : scenes_.front().get();
        Scene* previous = active_;
        active_ = next;
        activeSceneChanged.invoke(previous, next);
    }
    owned.reset();
    sceneUnloaded.invoke(name);
}

bool SceneManager::setActiveScene(Scene* scene) {
    if (!scene || scene == persistent_.get()) return false;
    // Already active counts as success, without an event.
    if (scene == active_) return true;
    Scene* previous = active_;
    active_ = scene;
    activeSceneChanged.invoke(previous, scene);
    return true;
}

Scene* SceneManager::getSceneByName(std::string_view name) const {
    for (const auto& s : scenes_)
        if (s->name() == name) return s.get();
    return nullptr;
}

Scene* SceneManager::getSceneByBuildIndex(int index) const {
    // Returns the first match; -1 finds a scene made by createScene(), if there is one.
    for (const auto& s : scenes_)
        if (s->buildIndex() == index) return s.get();
    return nullptr;
}

std::vector<Scene*> SceneManager::loadedScenes() const {
    std::vector<Scene*> out;
    for (const auto& s : scenes_) out.push_back(s.get());
    return out;
}

void SceneManager::moveToScene(Object* root, Scene* scene) {
    if (!root || !scene || root->scene_ == scene) return;
    // The list grows while it is walked, hence the index loop; parents come before their children.
    std::vector<Object*> subtree{root};
    for (std::size_t i = 0; i < subtree.size(); ++i)
        for (Object* c : subtree[i]->children()) subtree.push_back(c);
    for (Object* o : subtree) {
        Scene* from = o->scene_;
        auto it = std::find_if(from->objects_.begin(), from->objects_.end(),
                               [&](const auto& p) { return p.get() == o; });
        if (it == from->objects_.end()) continue;
        // Only the owning pointer moves, so the object's address and pointers to it stay valid.
        scene->objects_.push_back(std::move(*it));
        from->objects_.erase(it);
        o->scene_ = scene;
    }
}

void SceneManager::clear() {
    // Pending operations are dropped without raising completed. The persistent scene itself
    // survives, emptied of its roots.
    pending_.clear();
    while (!scenes_.empty()) destroyScene(scenes_.back().get());
    for (Object* root : persistent_->rootObjects()) engine_.destroyNow(root);
}

}  // namespace engine
