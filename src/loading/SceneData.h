#pragma once

#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "loading/ContentData.h"
#include "loading/SceneReference.h"

namespace engine {
class Scene;
class SceneOperation;
}  // namespace engine

namespace BrannicTools::LoaderManager {

class SceneContent;

// A scene loaded additively beside the start scene (the game scene). Its load reports a smoothed progress
// that takes at least MIN_LOADING_DURATION and ends at exactly 1, and finishes only once that bar is full
// and the scene has been built; the loaded piece is the first SceneContent found among the scene's objects.
class SceneData : public ContentData {
  public:
    static constexpr float MIN_LOADING_DURATION = 0.3f;
    static constexpr float MIN_LOADING_RATIO = 0.5f;

    SceneData() = default;
    SceneData(const SceneData& other);
    ~SceneData() override;

    std::shared_ptr<ContentData> Clone() const override;
    void Load(ProgressCallback onProgress, FinishCallback onFinish, bool autoActive) override;
    void Unload(UnloadCallback onFinishUnload) override;
    void Read(engine::JsonObjectReader& reader) override;

    const SceneReference& SceneRef() const { return _sceneReference; }
    bool ShouldBeActiveScene() const { return _shouldBeActiveScene; }
    bool IsLoaded() const { return _isLoaded; }
    // The build index this data loads: the authored one, or the one registered under the scene's name.
    int BuildIndex() const;

    void SetSceneReference(SceneReference reference) { _sceneReference = std::move(reference); }
    void SetShouldBeActiveScene(bool value) { _shouldBeActiveScene = value; }

  protected:
    // Called once the scene's content has been found, before the finish callback.
    virtual void OnLevelCreated(SceneContent& /*content*/) {}
    void OnDestroy() override;

  private:
    static engine::Routine LoadRoutine(std::weak_ptr<SceneData> weak,
                                       std::shared_ptr<engine::SceneOperation> operation,
                                       ProgressCallback onProgress);
    static engine::Routine UnloadRoutine(std::shared_ptr<engine::SceneOperation> operation, std::string id,
                                         UnloadCallback onFinishUnload);
    void OnSceneLoaded(engine::Scene& scene);
    void Finish();
    void StopListening();

    bool _shouldBeActiveScene = false;
    SceneReference _sceneReference;

    FinishCallback _onFinish;
    bool _autoActive = true;
    bool _isLoaded = false;
    std::string _loadedScene;
    engine::ScopedConnection _sceneLoadedListener;
    engine::RoutineHandle _loadRoutine;
};

}  // namespace BrannicTools::LoaderManager
