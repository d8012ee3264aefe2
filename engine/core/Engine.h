#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Layers.h"
#include "engine/core/Random.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/Services.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"

namespace engine {

class Component;
class Object;
class Scene;
class TweenManager;

struct EngineConfig {
    std::uint64_t seed = 1;
    float fixedDeltaTime = 0.02f;
    std::string version = "0.1.0";
    bool headless = false;
};

// How long the last frame's phases took, in milliseconds (for the run report).
struct FrameTimings {
    double update = 0;   // input, per-frame hooks, routines, tweens, late hooks
    double physics = 0;  // fixed steps
    double total = 0;
};

// The runtime: time, scenes, objects and their hooks, routines, tweens, and the frame loop.
// One engine is current at a time (the one most recently constructed and still alive);
// static game-side facades reach it through Engine::current().
class Engine {
  public:
    explicit Engine(EngineConfig config = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& current();
    static Engine* currentOrNull();

    Time& time() { return time_; }
    SceneManager& scenes() { return *scenes_; }
    RoutineScheduler& routines() { return routines_; }
    TweenManager& tweens() { return *tweens_; }
    Random& random() { return random_; }
    Templates& templates() { return templates_; }
    Services& services() { return services_; }
    Screen& screen() { return screen_; }
    Layers& layers() { return layers_; }
    const EngineConfig& config() const { return config_; }
    const std::string& version() const { return config_.version; }
    bool headless() const { return config_.headless; }

    // Creates an object in the active scene, or under `parent` (in the parent's scene).
    Object* createObject(std::string name, Object* parent = nullptr);
    Object* createObjectIn(Scene& scene, std::string name);
    // Deep copy of an object tree; components that cannot be copied are left out (logged).
    Object* instantiate(const Object& original, Object* parent = nullptr);
    void destroy(Object* object);
    void destroy(Component* component);
    // Finds an active root-or-child object by name in loaded scenes (slow; for setup code).
    Object* find(std::string_view name) const;
    template <typename T>
    T* findObjectOfType(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> findObjectsOfType(bool includeInactive = false) const;

    // One frame of the loop: scenes → before-update → Update → routines → tweens → fixed steps
    // → LateUpdate → end-of-frame destruction. Rendering is the application's, after this.
    void frame(float realDeltaSeconds);
    // Runs `frames` frames of `dt` each (tests).
    void run(int frames, float dt = 1.f / 60.f);
    const FrameTimings& lastTimings() const { return timings_; }

    // Raised at the start of each frame (input polls here) and after each fixed step.
    Event<> beforeUpdate;
    Event<> afterFixedStep;
    Event<> endOfFrame;

    // Application notifications: forwarded to every live component's hooks.
    void notifyFocus(bool focused);
    void notifyPause(bool paused);
    void notifyQuit();
    bool isQuitting() const { return quitting_; }
    void requestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }
    Event<bool> focusChanged;
    Event<bool> pauseChanged;
    Event<> quitting;

    // While a batch is open, new components are activated together when it closes, in
    // execution order, as when a scene is loaded.
    void beginActivationBatch();
    void endActivationBatch();

  private:
    // Takes this engine out of the stack of live engines, wherever it sits.
    void unlinkCurrent();
    friend class Object;
    friend class Component;
    friend class SceneManager;

    void registerComponent(Component* component);
    void activate(Component* component);
    void deactivate(Component* component);
    void ensureStarted(Component* component);
    void destroyPending();
    void destroyNow(Object* object);
    void destroyComponentNow(Component* component);
    void sortComponents();
    template <typename Hook>
    void forEachLive(Hook hook);

    EngineConfig config_;
    Time time_;
    Random random_;
    RoutineScheduler routines_;
    std::unique_ptr<TweenManager> tweens_;
    std::unique_ptr<SceneManager> scenes_;
    Templates templates_;
    Services services_;
    Screen screen_;
    Layers layers_;
    FrameTimings timings_;
    // The engine that was current when this one was made; kept up to date when engines die out of order.
    Engine* previous_ = nullptr;

    std::vector<Component*> live_;
    bool liveDirty_ = false;
    std::uint64_t nextSerial_ = 0;
    std::vector<Object*> pendingObjects_;
    std::vector<Component*> pendingComponents_;
    int batchDepth_ = 0;
    std::vector<Component*> batched_;
    bool quitting_ = false;
    bool quitRequested_ = false;
};

}  // namespace engine

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"

namespace engine {

// Slots of components destroyed since the last frame stay null until the list is compacted.
template <typename T>
T* Engine::findObjectOfType(bool includeInactive) const {
    for (Component* c : live_)
        if (c && !c->isDestroyed() && (includeInactive || c->isActiveAndEnabled()))
            if (auto* t = dynamic_cast<T*>(c)) return t;
    return nullptr;
}

template <typename T>
std::vector<T*> Engine::findObjectsOfType(bool includeInactive) const {
    std::vector<T*> out;
    for (Component* c : live_)
        if (c && !c->isDestroyed() && (includeInactive || c->isActiveAndEnabled()))
            if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
    return out;
}

}  // namespace engine
