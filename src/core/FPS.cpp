#include "core/FPS.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"

namespace BrannicTools::Core {

int FPS::GetFPS() {
    engine::Engine* engine = engine::Engine::currentOrNull();
    FPS* meter = _instance.get();
    if (engine && (!meter || &meter->engine() != engine)) {
        engine::Object* object = engine->createObject(FPS_NAME);
        object->dontDestroyOnLoad();
        object->addComponent<FPS>();
        _framesPerSecond = 60;
    }
    return _framesPerSecond;
}

void FPS::Awake() {
    _instance = this;
}

void FPS::Start() {
    _counter = startRoutine(Count());
}

void FPS::OnApplicationFocus(bool focused) {
    // Time away from the app is not frame time: start counting afresh when it comes back.
    stopRoutine(_counter);
    _counter = {};
    if (focused) _counter = startRoutine(Count());
}

engine::Routine FPS::Count() {
    int frames = 0;
    double elapsed = 0.0;
    _framesPerSecond = 60;
    for (;;) {
        co_await engine::NextFrame{};
        ++frames;
        elapsed += engine().time().unscaledDeltaTime();
        if (elapsed >= Period) {
            // The surplus belongs to the next period, or the meter drifts low at uneven frame times.
            elapsed -= Period;
            // nearbyint rounds halves to even under the default rounding mode.
            _framesPerSecond = static_cast<int>(std::nearbyint(frames / static_cast<double>(Period)));
            frames = 0;
            Updated.invoke(_framesPerSecond);
        }
    }
}

}  // namespace BrannicTools::Core
