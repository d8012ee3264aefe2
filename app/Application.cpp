#include "app/Application.h"

#include <chrono>
#include <random>

#include "app/PlatformServices.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

#ifndef BLOBSIEGE_VERSION
#define BLOBSIEGE_VERSION "dev"
#endif

namespace app {
namespace {

using Clock = std::chrono::steady_clock;

double MsBetween(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

engine::EngineConfig MakeEngineConfig(const AppOptions& options) {
    engine::EngineConfig config;
    config.headless = options.headless;
    config.version = BLOBSIEGE_VERSION;
    // Headless runs must repeat exactly, so they keep the engine's fixed default seed; a played game
    // should not deal the same randomness every launch.
    if (options.seed) {
        config.seed = *options.seed;
    } else if (!options.headless) {
        config.seed = std::random_device{}();
    }
    return config;
}

}  // namespace

Application::Application(AppOptions options) : _options(std::move(options)) {}

Application::~Application() = default;

int Application::Run() {
    _engine = std::make_unique<engine::Engine>(MakeEngineConfig(_options));
    _platform = std::make_unique<PlatformServices>(*_engine, _options);
    if (!_platform->ok()) return 1;
    const bool ran = RunLoop();
    const bool finished = Finish();
    return ran && finished ? 0 : 1;
}

bool Application::RunLoop() {
    engine::Engine& engine = *_engine;
    auto previous = Clock::now();
    for (int frame = 0; !_options.frames || frame < *_options.frames; ++frame) {
        const auto start = Clock::now();
        // A headless frame always lasts fixedDt so results do not depend on the machine's speed.
        const double dt =
            _options.headless ? _options.fixedDt : std::chrono::duration<double>(start - previous).count();
        previous = start;

        engine.frame(static_cast<float>(dt));
        const auto rendered = Clock::now();

        const auto& timings = engine.lastTimings();
        _report.AddFrame({timings.update, timings.physics, MsBetween(rendered, Clock::now()),
                          MsBetween(start, Clock::now())});
        if (engine.quitRequested()) break;
    }
    return true;
}

bool Application::Finish() {
    bool ok = true;
    _report.SetGameSeconds(_engine->time().time());
    if (!_options.report.empty()) ok = _report.Write(_options.report) && ok;
    return ok;
}

}  // namespace app
