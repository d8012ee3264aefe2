/*
 * Loads a scene and reports it once two independent things have happened: the progress bar is full
 * and the engine has announced the scene. Load starts the operation, connects a listener and
 * starts LoadRoutine. The listener leads to OnSceneLoaded, which sets _isLoaded; the routine sees
 * that flag and calls Finish, which binds the content and runs the finish callback. Unloading goes
 * through a routine of its own that does not touch the data instance.
 */
#include "loading/SceneData.h"

#include <cassert>

#include "core/CoroutineService.h"
#include "core/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/io/JsonObjectReader.h"
#include "loading/LoaderManager.h"
#include "loading/SceneContent.h"
#include "loading/SceneLoadProgress.h"

namespace BrannicTools::LoaderManager {

using BrannicTools::Core::CoroutineService;

// Of this class's fields only the two authored ones are copied. The callback, flags, listener and
// routine handle belong to one running load, so a copy starts without them.
SceneData::SceneData(const SceneData& other)
    : ContentData(other),
      _shouldBeActiveScene(other._shouldBeActiveScene),
      _sceneReference(other._sceneReference) {}

SceneData::~SceneData() {
    StopListening();
}

std::shared_ptr<ContentData> SceneData::Clone() const {
    return std::make_shared<SceneData>(*this);
}

int SceneData::BuildIndex() const {
    // An authored index wins over the name: index 3 with the name "Game" gives 3 without a lookup,
    // while -1 with an empty name gives -1.
    if (_sceneReference.sceneBuildIndex >= 0) return _sceneReference.sceneBuildIndex;
    engine::Engine* engine = engine::Engine::currentOrNull();
    if (!engine || _sceneReference.sceneName.empty()) return -1;
    return engine->scenes().buildIndexOf(_sceneReference.sceneName);
}

void SceneData::Load(ProgressCallback onProgress, FinishCallback onFinish, bool autoActive) {
    std::shared_ptr<SceneData> self = std::static_pointer_cast<SceneData>(weak_from_this().lock());
    assert(self && "a scene data instance is loaded only while shared (the loader's copy)");
    engine::Engine* engine = engine::Engine::currentOrNull();
    if (!self || !engine) return;

    _onFinish = std::move(onFinish);
    _autoActive = autoActive;
    // Cleared before the operation starts, because a flag left from an earlier load of this
    // instance would let LoadRoutine finish before the new scene is there.
    _isLoaded = false;
    _loadedScene.clear();
    const int index = BuildIndex();
    const std::string sceneName = engine->scenes().nameOfBuildIndex(index);
    if (sceneName.empty()) {
        engine::Log::error("[LoaderManager] Scene " + Id() + " names no registered scene");
        return;
    }
    std::shared_ptr<engine::SceneOperation> operation =
        engine->scenes().loadSceneAsync(sceneName, engine::LoadSceneMode::Additive);
    if (!operation) return;  // the scene manager has said why

    StopListening();
    // The listener is stored in this very object, so capturing a shared pointer in it would make
    // the data own itself and never be freed.
    std::weak_ptr<SceneData> weak = self;
    // Only this data's scene counts: another load finishing meanwhile must not pass for it.
    _sceneLoadedListener =
        engine->scenes().sceneLoaded.connect([weak, index](engine::Scene& scene, engine::LoadSceneMode) {
            std::shared_ptr<SceneData> data = weak.lock();
            if (data && !data->IsDestroyed() && scene.buildIndex() == index) data->OnSceneLoaded(scene);
        });
    _loadRoutine = CoroutineService::Start(LoadRoutine(weak, std::move(operation), std::move(onProgress)));
}

engine::Routine SceneData::LoadRoutine(std::weak_ptr<SceneData> weak,
                                       std::shared_ptr<engine::SceneOperation> operation,
                                       ProgressCallback onProgress) {
    // With these limits the target is 0 on the first frame and 0.25 after 0.15 seconds, half of
    // the minimum duration, however fast the platform loads.
    SceneLoadProgress progress(MIN_LOADING_DURATION, MIN_LOADING_RATIO);
    while (!progress.Complete()) {
        engine::Engine* engine = engine::Engine::currentOrNull();
        {
            // The shared pointer lives only inside this block. Held across the co_await it would
            // keep the data alive for as long as the routine waits, and the check for a dropped
            // instance could not work.
            const std::shared_ptr<SceneData> self = weak.lock();
            if (!self || self->IsDestroyed() || !engine) co_return;
        }
        if (operation->isDone() && operation->failed()) {
            engine::Log::error("[LoaderManager] Scene " + operation->sceneName() + " could not be built");
            co_return;
        }
        const float value = progress.Step(operation->progress(), engine->time().deltaTime());
        // The step that fills the bar still reports its 1 here; the loop condition is tested only
        // on the following frame.
        if (onProgress) onProgress(value);
        co_await engine::NextFrame{};
    }
    // The bar is full; the finish waits for the scene itself (a stopped activation keeps it waiting).
    while (true) {
        {
            const std::shared_ptr<SceneData> self = weak.lock();
            if (!self || self->IsDestroyed()) co_return;
            // The listener may have set the flag long before the bar filled, or may not have run
            // yet. Checking it every frame covers both orders.
            if (self->_isLoaded) {
                self->Finish();
                co_return;
            }
        }
        co_await engine::NextFrame{};
    }
}

void SceneData::OnSceneLoaded(engine::Scene& scene) {
    StopListening();
    // Only a scene meant to be the active one sets the manager's active data here; Finish sets the
    // active content in either case.
    if (_shouldBeActiveScene) {
        engine::Engine::current().scenes().setActiveScene(&scene);
        if (LoaderManager* manager = LoaderManager::Instance())
            manager->SetActiveContentData(shared_from_this());
    }
    _isLoaded = true;
    // Finish may run many frames later, so it looks the scene up again by this name instead of
    // relying on a stored pointer.
    _loadedScene = scene.name();
}

void SceneData::Finish() {
    engine::Engine* engine = engine::Engine::currentOrNull();
    engine::Scene* scene = engine ? engine->scenes().getSceneByName(_loadedScene) : nullptr;
    SceneContent* content = nullptr;
    if (scene) {
        for (engine::Object* root : scene->rootObjects()) {
            content = root->getComponentInChildren<SceneContent>(true);
            if (content) break;
        }
    }
    if (!content) {
        // The load never finishes: whoever waits on it holds, with the loading screen still up.
        engine::Log::error("Content does not exist in scene " + _loadedScene);
        return;
    }
    const std::shared_ptr<ContentData> self = shared_from_this();
    Content::StripCopySuffix(content->object());
    content->SetContentData(self);
    SetContent(content);
    // Unlike in PrefabData, the active state is applied before the finish callback runs, and it is
    // set to false explicitly when automatic activation is off.
    content->SetActive(_autoActive);
    if (LoaderManager* manager = LoaderManager::Instance()) manager->SetActiveContent(content);
    OnLevelCreated(*content);
    BrannicTools::Core::Log::Simple("[LoaderManager] Scene " + Id() + " loaded");
    // Taken out of the field before the call, so it runs at most once per load. The callback may
    // also start another load on this data, which assigns _onFinish, without replacing the
    // function being executed.
    FinishCallback onFinish = std::move(_onFinish);
    _onFinish = nullptr;
    if (onFinish) onFinish(self);
}

void SceneData::Unload(UnloadCallback onFinishUnload) {
    const std::string id = Id();
    engine::Engine* engine = engine::Engine::currentOrNull();
    std::shared_ptr<engine::SceneOperation> operation;
    if (engine) {
        const std::string sceneName = engine->scenes().nameOfBuildIndex(BuildIndex());
        if (!sceneName.empty() && engine->scenes().getSceneByName(sceneName))
            operation = engine->scenes().unloadSceneAsync(sceneName);
    }
    if (!operation) {
        // Nothing of it is loaded: it is already gone.
        if (onFinishUnload) onFinishUnload(id);
        return;
    }
    CoroutineService::Start(UnloadRoutine(std::move(operation), id, std::move(onFinishUnload)));
}

// The id and the callback are taken by value because a coroutine outlives the call that created
// it; references to the caller's variables would dangle after the first wait.
engine::Routine SceneData::UnloadRoutine(std::shared_ptr<engine::SceneOperation> operation, std::string id,
                                         UnloadCallback onFinishUnload) {
    while (!operation->isDone()) co_await engine::NextFrame{};
    BrannicTools::Core::Log::Simple("[LoaderManager] Scene " + id + " was unloaded");
    if (onFinishUnload) onFinishUnload(id);
}

// Ends a load still under way. Its finish callback is dropped without being called, so whoever
// started the load hears no more of it.
void SceneData::OnDestroy() {
    StopListening();
    CoroutineService::Stop(_loadRoutine);
    _loadRoutine = {};
    _onFinish = nullptr;
}

// Does nothing when no listener is held, so Load, OnSceneLoaded, OnDestroy and the destructor can
// each call it without knowing whether another already has.
void SceneData::StopListening() {
    if (!_sceneLoadedListener) return;
    _sceneLoadedListener.release();
}

void SceneData::Read(engine::JsonObjectReader& reader) {
    ContentData::Read(reader);
    reader.read("_shouldBeActiveScene", _shouldBeActiveScene);
    reader.require("_sceneReference");
    reader.readObject("_sceneReference", [&](engine::JsonObjectReader& scene) {
        scene.read("sceneBuildIndex", _sceneReference.sceneBuildIndex, -1, 1 << 20);
        scene.read("sceneName", _sceneReference.sceneName);
        scene.read("scenePath", _sceneReference.scenePath);
        // A negative index means the name decides, so one of the two has to be given: -1 with
        // "Game" passes, -1 with no name fails. The path alone is not enough.
        if (_sceneReference.sceneBuildIndex < 0 && _sceneReference.sceneName.empty())
            scene.fail("sceneName", "a scene is named by its build index or its name");
    });
}

}  // namespace BrannicTools::LoaderManager
