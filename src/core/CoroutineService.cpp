#include "core/CoroutineService.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"

namespace BrannicTools::Core {
namespace {

// Parameters are taken by value: a coroutine's frame outlives the call that made it.
engine::Routine DelayRoutine(double seconds, std::function<void()> action) {
    co_await engine::WaitSeconds{seconds};
    if (action) action();
}

engine::Routine DelayOneFrameRoutine(std::function<void()> action) {
    co_await engine::NextFrame{};
    if (action) action();
}

}  // namespace

CoroutineService* CoroutineService::GetInstance() {
    engine::Engine* engine = engine::Engine::currentOrNull();
    if (!engine) return nullptr;
    CoroutineService* instance = _internalInstance.get();
    // A service left over from an earlier engine (tests run several) is not this engine's.
    if (instance && &instance->engine() == engine) return instance;
    engine::Object* object = engine->createObject(OBJECT_NAME);
    instance = object->addComponent<CoroutineService>();
    _internalInstance = instance;
    return instance;
}

engine::RoutineHandle CoroutineService::Start(engine::Routine routine) {
    CoroutineService* instance = GetInstance();
    if (!instance) {
        engine::Log::error("Instance do not exists");
        return {};
    }
    return instance->startRoutine(std::move(routine));
}

void CoroutineService::Stop(engine::RoutineHandle handle) {
    CoroutineService* instance = GetInstance();
    if (!instance) {
        engine::Log::error("Instance do not exists");
        return;
    }
    instance->stopRoutine(handle);
}

engine::RoutineHandle CoroutineService::Delay(float seconds, std::function<void()> action) {
    return Start(DelayRoutine(seconds, std::move(action)));
}

engine::RoutineHandle CoroutineService::DelayOneFrame(std::function<void()> action) {
    return Start(DelayOneFrameRoutine(std::move(action)));
}

void CoroutineService::StopAll() {
    // Only an existing service has anything to stop; asking must not create one.
    CoroutineService* instance = _internalInstance.get();
    if (instance) instance->stopAllRoutines();
}

void CoroutineService::Awake() {
    object().dontDestroyOnLoad();
}

void CoroutineService::OnDestroy() {
    stopAllRoutines();
}

}  // namespace BrannicTools::Core
