/*
 * Runs the frame loop and drives scene objects and their components through their hooks.
 * Registered components sit in one list, sorted by execution order and then by registration, and
 * each phase of a frame walks that list, calling Start just before a component's first hook.
 * Activation and deactivation pair OnEnable with OnDisable through a flag on the component.
 * Destruction is a request: it marks and queues, and the queues are emptied at the end of the
 * frame, so pointers stay usable until then. Engines also link to one another, so the newest live
 * one is current.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <cassert>
#include <chrono>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/tween/TweenManager.h"

namespace engine {
namespace {
Engine* g_current = nullptr;

double msSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}
}  // namespace

// config_ is declared before random_, so the seed is read from the configuration already moved in.
Engine::Engine(EngineConfig config)
    : config_(std::move(config)),
      random_(config_.seed),
      tweens_(std::make_unique<TweenManager>()),
      scenes_(std::make_unique<SceneManager>(*this)),
      previous_(g_current) {
    time_.setFixedDeltaTime(config_.fixedDeltaTime);
    g_current = this;
}

Engine::~Engine() {
    // Order matters: OnDestroy hooks run by destroyPending() may still use routines and tweens, so
    // those go afterwards. Unlinking comes last, so current() can still return this engine during
    // teardown.
    scenes_->clear();
    destroyPending();
    routines_.stopAll();
    tweens_.reset();
    unlinkCurrent();
}

void Engine::unlinkCurrent() {
    // The live engines form a stack through previous_, newest first. Engines may die in any order (a test
    // replaces its engine while another is alive), so this one is taken out wherever it sits: a link left
    // pointing at it would make current() return freed memory once the engines above it are gone.
    if (g_current == this) {
        g_current = previous_;
        return;
    }
    // With engines A, B and C made in that order, C is current. If B dies first, the walk starts
    // at C, finds that its previous_ is B and points it at A.
    for (Engine* above = g_current; above; above = above->previous_) {
        if (above->previous_ == this) {
            above->previous_ = previous_;
            return;
        }
    }
}

Engine& Engine::current() {
    assert(g_current && "no engine is running");
    return *g_current;
}

Engine* Engine::currentOrNull() {
    return g_current;
}

Object* Engine::createObjectIn(Scene& scene, std::string name) {
    auto object = std::unique_ptr<Object>(new Object(*this, scene, std::move(name)));
    Object* raw = object.get();
    scene.objects_.push_back(std::move(object));
    return raw;
}

Object* Engine::createObject(std::string name, Object* parent) {
    if (parent) {
        Object* o = createObjectIn(*parent->scene(), std::move(name));
        o->transform().setParent(&parent->transform(), false);
        return o;
    }
    // Without a parent, a scene under construction takes precedence over the active one, and the
    // persistent scene is the last resort.
    Scene* scene = scenes_->buildingScene();
    if (!scene) scene = scenes_->activeScene();
    if (!scene) scene = scenes_->persistentScene();
    return createObjectIn(*scene, std::move(name));
}

Object* Engine::instantiate(const Object& original, Object* parent) {
    Object* copy = createObject(original.name(), parent);
    copy->transform().setLocalPosition(original.transform().localPosition());
    copy->transform().setLocalRotation(original.transform().localRotation());
    copy->transform().setLocalScale(original.transform().localScale());
    copy->setLayer(original.layer());
    copy->setTag(original.tag());
    // Deactivate while building so the copy's components wake together, seeing their children.
    copy->activeSelf_ = false;
    copy->refreshActive();
    for (const auto& c : original.components()) {
        if (c->isDestroyed()) continue;
        if (auto clone = c->clone())
            copy->addComponent(std::move(clone));
        else
            Log::warning("Component of '" + original.name() + "' cannot be copied; left out of the clone");
    }
    // Each child restores its own active flag at the end of its call, while this copy is still
    // inactive, so its components stay asleep until the setActive below reaches the top of the
    // tree.
    for (Transform* child : original.transform().children()) instantiate(child->object(), copy);
    copy->setActive(original.activeSelf());
    return copy;
}

void Engine::destroy(Object* object) {
    if (!object || object->destroyRequested_) return;
    // The list grows while it is walked, hence the index instead of iterators. The whole subtree
    // is marked at once, but just the top object is queued, because destroyNow() gathers the
    // descendants again.
    std::vector<Object*> subtree{object};
    for (std::size_t i = 0; i < subtree.size(); ++i)
        for (Object* c : subtree[i]->children()) subtree.push_back(c);
    for (Object* o : subtree) o->destroyRequested_ = true;
    pendingObjects_.push_back(object);
}

void Engine::destroy(Component* component) {
    if (!component || component->destroyRequested_) return;
    pendingComponents_.push_back(component);
    // Hooks see it as gone from now on, but it stays valid until the end of the frame.
    if (component->enabledCalled_) deactivate(component);
    component->destroyRequested_ = true;
}

Object* Engine::find(std::string_view name) const {
    auto search = [&](const Scene& s) -> Object* {
        for (const auto& o : s.objects_)
            if (o->name() == name && o->activeInHierarchy() && !o->isDestroyed()) return o.get();
        return nullptr;
    };
    for (Scene* s : scenes_->loadedScenes())
        if (Object* o = search(*s)) return o;
    return search(*scenes_->persistentScene());
}

void Engine::registerComponent(Component* component) {
    // Serials rise with registration and break ties between equal execution orders in
    // sortComponents().
    component->serial_ = ++nextSerial_;
    live_.push_back(component);
    liveDirty_ = true;
}

void Engine::activate(Component* c) {
    // While a batch is open, the request is only queued, once per component; endActivationBatch()
    // calls back here when the depth is zero.
    if (batchDepth_ > 0) {
        if (std::find(batched_.begin(), batched_.end(), c) == batched_.end()) batched_.push_back(c);
        return;
    }
    if (c->destroyRequested_ || !c->object_->activeInHierarchy()) return;
    // Awake depends on the object being active, not on the component being enabled, so a disabled
    // component still gets it.
    if (!c->awoken_) {
        c->awoken_ = true;
        c->Awake();
    }
    // Everything is tested again because Awake may have disabled or destroyed the component or
    // deactivated its object. The flag is set before OnEnable, so a nested activation cannot call
    // the hook twice.
    if (c->enabled_ && !c->enabledCalled_ && !c->destroyRequested_ && c->object_->activeInHierarchy()) {
        c->enabledCalled_ = true;
        c->OnEnable();
    }
}

void Engine::deactivate(Component* c) {
    // Without a preceding OnEnable there is nothing to undo, so repeated calls are harmless.
    // Clearing the flag before the hook keeps OnDisable from being entered again for the same
    // activation.
    if (!c->enabledCalled_) return;
    c->enabledCalled_ = false;
    routines_.stopAllTagged(c);
    c->OnDisable();
}

void Engine::beginActivationBatch() {
    ++batchDepth_;
}

void Engine::endActivationBatch() {
    // Batches nest: at depth 2 the first close only lowers the count, and the second one
    // activates. A close without an open batch is ignored.
    if (batchDepth_ == 0 || --batchDepth_ > 0) return;
    std::vector<Component*> batch;
    // Taking the list first lets hooks open batches of their own without changing the one being
    // walked.
    batch.swap(batched_);
    std::stable_sort(batch.begin(), batch.end(), [](const Component* a, const Component* b) {
        return a->executionOrder() < b->executionOrder();
    });
    // Each component gets Awake and OnEnable before the next one is touched. Queued orders 0, -10,
    // 0 run as -10, then the two zeros in the order they were queued.
    for (Component* c : batch) activate(c);
}

void Engine::ensureStarted(Component* c) {
    if (c->started_ || !c->awoken_ || !c->isActiveAndEnabled()) return;
    c->started_ = true;
    c->Start();
}

void Engine::sortComponents() {
    if (!liveDirty_) return;
    // Null slots must go before the sort, since the comparison dereferences its arguments. Code
    // that nulls a slot therefore also sets liveDirty_.
    std::erase(live_, nullptr);
    std::stable_sort(live_.begin(), live_.end(), [](const Component* a, const Component* b) {
        const int oa = a->executionOrder(), ob = b->executionOrder();
        return oa != ob ? oa < ob : a->serial_ < b->serial_;
    });
    liveDirty_ = false;
}

template <typename Hook>
void Engine::forEachLive(Hook hook) {
    // The count is fixed up front, so components registered by a hook wait for a later pass.
    // Indexing stays valid if that registration makes the vector reallocate.
    const std::size_t count = live_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = live_[i];
        if (!c || !c->isActiveAndEnabled()) continue;
        ensureStarted(c);
        // Start may have disabled or destroyed the component, so it is checked again before the
        // hook.
        if (c->isActiveAndEnabled()) hook(c);
    }
}

void Engine::frame(float realDeltaSeconds) {
    const auto frameStart = std::chrono::steady_clock::now();
    if (realDeltaSeconds < 0.f) realDeltaSeconds = 0.f;
    // Only scaled time is clipped. With a maximum of 0.1 and a time scale of 0.5, a 0.3 s frame
    // gives a deltaTime of 0.05 but an unscaled delta of 0.3.
    const float clipped = std::min(realDeltaSeconds, time_.maximumDeltaTime_);
    time_.unscaledDeltaTime_ = realDeltaSeconds;
    time_.deltaTime_ = clipped * time_.timeScale_;
    time_.unscaledTime_ += realDeltaSeconds;
    time_.time_ += time_.deltaTime_;
    ++time_.frameCount_;

    scenes_->tick();
    beforeUpdate.invoke();
    // Sorting follows the scene tick and the listeners, so components they register can take part
    // in this Update.
    sortComponents();
    forEachLive([](Component* c) { c->Update(); });
    routines_.tick(time_.deltaTime_, time_.unscaledDeltaTime_);
    tweens_->update(time_.deltaTime_, time_.unscaledDeltaTime_);
    const double updateMs = msSince(frameStart);

    const auto physicsStart = std::chrono::steady_clock::now();
    time_.fixedAccumulator_ += time_.deltaTime_;
    const double step = time_.fixedDeltaTime_;
    int steps = 0;
    // Whole steps are taken and the remainder is carried over: from 0.05 with a step of 0.02, two
    // steps run and 0.01 stays. The small tolerance lets a sum that rounding left just under a
    // step still count as one.
    while (time_.fixedAccumulator_ + 1e-9 >= step && steps < time_.maxCatchUpSteps_) {
        time_.fixedAccumulator_ -= step;
        time_.fixedTime_ += step;
        time_.inFixedStep_ = true;
        // Sorted on each step, so components created in one step join the next.
        sortComponents();
        forEachLive([](Component* c) { c->FixedUpdate(); });
        afterFixedStep.invoke();
        time_.inFixedStep_ = false;
        ++steps;
    }
    // After a long hitch, drop the backlog rather than spiralling.
    if (steps == time_.maxCatchUpSteps_ && time_.fixedAccumulator_ > step) time_.fixedAccumulator_ = 0.0;
    const double physicsMs = msSince(physicsStart);

    const auto lateStart = std::chrono::steady_clock::now();
    sortComponents();
    forEachLive([](Component* c) { c->LateUpdate(); });
    endOfFrame.invoke();
    // Runs after the last hooks and listeners of the frame, so what they hold stays valid until
    // they have finished.
    destroyPending();
    timings_.update = updateMs + msSince(lateStart);
    timings_.physics = physicsMs;
    timings_.total = msSince(frameStart);
}

void Engine::run(int frames, float dt) {
    for (int i = 0; i < frames; ++i) frame(dt);
}

void Engine::destroyPending() {
    // OnDestroy hooks may ask for more destruction: loop until the queues are empty.
    for (int guard = 0; guard < 64 && (!pendingObjects_.empty() || !pendingComponents_.empty()); ++guard) {
        // Each queue is swapped out before use, so requests made by hooks land in the emptied
        // member queue and are handled in the next round. After 64 rounds, anything left waits for
        // the next call.
        std::vector<Component*> comps;
        comps.swap(pendingComponents_);
        for (Component* c : comps) destroyComponentNow(c);
        std::vector<Object*> objects;
        objects.swap(pendingObjects_);
        for (Object* o : objects) destroyNow(o);
    }
}

void Engine::destroyComponentNow(Component* c) {
    Object* owner = c->object_;
    auto it = std::find_if(owner->components_.begin(), owner->components_.end(),
                           [&](const auto& p) { return p.get() == c; });
    if (it == owner->components_.end()) return;
    // Does nothing if OnDisable already ran when destruction was requested.
    deactivate(c);
    if (c->awoken_) c->OnDestroy();
    c->life_.end();
    routines_.stopAllTagged(c);
    // Nulling keeps the other slots in place for a loop that walks the list by index;
    // sortComponents() compacts it later.
    std::replace(live_.begin(), live_.end(), c, static_cast<Component*>(nullptr));
    liveDirty_ = true;
    std::erase(pendingComponents_, c);
    // Find again: OnDestroy may have added components.
    it = std::find_if(owner->components_.begin(), owner->components_.end(),
                      [&](const auto& p) { return p.get() == c; });
    if (it != owner->components_.end()) owner->components_.erase(it);
}

void Engine::destroyNow(Object* object) {
    // Post-order: children are torn down before their parent.
    std::vector<Object*> subtree{object};
    // Parents are appended before their children, so reading the list backwards gives children
    // first. For A with children B and C, and D under B, the list is A, B, C, D and teardown goes
    // D, C, B, A.
    for (std::size_t i = 0; i < subtree.size(); ++i)
        for (Object* c : subtree[i]->children()) subtree.push_back(c);
    for (Object* o : subtree) o->destroyRequested_ = true;
    for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) {
        Object* o = *it;
        // All components of an object are disabled before the first of them gets OnDestroy.
        for (auto& c : o->components_) {
            c->destroyRequested_ = true;
            deactivate(c.get());
        }
        for (auto& c : o->components_)
            if (c->awoken_) c->OnDestroy();
    }
    // Lifetimes end only after the hooks of the whole tree have run. Clearing the pending queues
    // here keeps them from holding pointers to what is freed below.
    for (Object* o : subtree) {
        for (auto& c : o->components_) {
            c->life_.end();
            routines_.stopAllTagged(c.get());
            std::replace(live_.begin(), live_.end(), c.get(), static_cast<Component*>(nullptr));
            std::erase(pendingComponents_, c.get());
        }
        o->life_.end();
        std::erase(pendingObjects_, o);
    }
    liveDirty_ = true;
    object->transform_.detachFromParent();
    for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) {
        Object* o = *it;
        Scene* scene = o->scene_;
        auto found = std::find_if(scene->objects_.begin(), scene->objects_.end(),
                                  [&](const auto& p) { return p.get() == o; });
        if (found == scene->objects_.end()) continue;
        // Ownership is moved out and the slot erased first, so the object's destructor runs when
        // the scene's list no longer contains it.
        std::unique_ptr<Object> owned = std::move(*found);
        scene->objects_.erase(found);
        owned.reset();
    }
}

void Engine::notifyFocus(bool focused) {
    sortComponents();
    // Inactive or disabled components are passed over, and one that has not started gets Start
    // first. Listeners of the event hear after the components.
    forEachLive([&](Component* c) { c->OnApplicationFocus(focused); });
    focusChanged.invoke(focused);
}

void Engine::notifyPause(bool paused) {
    sortComponents();
    forEachLive([&](Component* c) { c->OnApplicationPause(paused); });
    pauseChanged.invoke(paused);
}

void Engine::notifyQuit() {
    if (quitting_) return;
    // Set before the hooks, so isQuitting() is already true inside them and a nested call returns
    // at once.
    quitting_ = true;
    sortComponents();
    forEachLive([](Component* c) { c->OnApplicationQuit(); });
    quitting.invoke();
}

}  // namespace engine
