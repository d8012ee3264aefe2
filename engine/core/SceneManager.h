#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"

namespace engine {

class Engine;
class Object;
class Scene;

enum class LoadSceneMode { Single, Additive };

// Progress of an asynchronous load or unload. Progress rises to 0.9 while the scene is
// prepared and reaches 1 when it has been built (or removed) and `isDone` is set.
class SceneOperation {
  public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool failed() const { return failed_; }
    // While false, a load stops at 0.9 and the scene is not built.
    bool allowSceneActivation = true;
    const std::string& sceneName() const { return sceneName_; }
    Event<> completed;

  private:
    friend class SceneManager;
    std::string sceneName_;
    float progress_ = 0.f;
    bool done_ = false;
    bool failed_ = false;
    bool unload_ = false;
    LoadSceneMode mode_ = LoadSceneMode::Additive;
    int framesLeft_ = 0;
};

// Scenes registered by name (and build index, in registration order), built by code.
class SceneManager {
  public:
    using Builder = std::function<void(Scene&)>;
    static constexpr const char* PERSISTENT_SCENE_NAME = "DontDestroyOnLoad";
    // Frames a load spends preparing before it builds; long enough for progress to be seen.
    static constexpr int LOAD_FRAMES = 3;

    explicit SceneManager(Engine& engine);
    ~SceneManager();

    void registerScene(std::string name, Builder builder);
    bool isRegistered(std::string_view name) const;
    int buildIndexOf(std::string_view name) const;
    std::string nameOfBuildIndex(int index) const;
    int registeredCount() const { return static_cast<int>(registry_.size()); }

    // Loads at once (the builder runs now). Returns nullptr, with an error logged, when the
    // scene is not registered.
    Scene* loadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Additive);
    std::shared_ptr<SceneOperation> loadSceneAsync(std::string_view name,
                                                   LoadSceneMode mode = LoadSceneMode::Additive);
    std::shared_ptr<SceneOperation> unloadSceneAsync(std::string_view name);
    // Destroys the scene and its objects now (outside of any iteration).
    bool unloadScene(std::string_view name);
    // Creates an empty loaded scene at run time (not registered), e.g. for a private physics
    // world. Returns the existing one if a scene of that name is loaded.
    Scene* createScene(std::string name);

    Scene* activeScene() const { return active_; }
    bool setActiveScene(Scene* scene);
    Scene* getSceneByName(std::string_view name) const;
    Scene* getSceneByBuildIndex(int index) const;
    Scene* persistentScene() const { return persistent_.get(); }
    // Loaded scenes, persistent scene excluded.
    std::vector<Scene*> loadedScenes() const;
    int sceneCount() const { return static_cast<int>(scenes_.size()); }

    Event<Scene&, LoadSceneMode> sceneLoaded;
    Event<const std::string&> sceneUnloaded;
    Event<Scene*, Scene*> activeSceneChanged;

    // Advances pending operations by one frame; the engine calls it.
    void tick();
    // Destroys every scene (engine shutdown).
    void clear();
    // Moves a root object and its subtree to another scene (parenting, persistence).
    void moveToScene(Object* root, Scene* scene);
    // The scene whose builder is running, if any: objects created meanwhile go there.
    Scene* buildingScene() const { return building_; }

  private:
    struct Registration {
        std::string name;
        Builder builder;
    };
    Scene* build(const Registration& reg, LoadSceneMode mode);
    void destroyScene(Scene* scene);
    const Registration* findRegistration(std::string_view name) const;

    Engine& engine_;
    std::vector<Registration> registry_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    std::unique_ptr<Scene> persistent_;
    Scene* active_ = nullptr;
    Scene* building_ = nullptr;
    std::vector<std::shared_ptr<SceneOperation>> pending_;
};

}  // namespace engine
