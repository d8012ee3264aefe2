/*
 * Carries one run from its options to an exit code. Run first serves the tool modes that need no
 * engine, then prepares a replay, builds engine, platform, content and debug tools in that order,
 * boots the framework and enters the frame loop; a stage that fails ends the run early. _options
 * is working state and not just input: preparing a replay and starting a recording both change it,
 * and later stages read the changed values, so the order of calls in Run matters. Finish writes
 * the screenshot, the recording and the report after the loop.
 */
#include "app/Application.h"

#include <chrono>
#include <filesystem>
#include <optional>
#include <random>
#include <thread>

#include "app/AdCardsTemplate.h"
#include "app/DebugTools.h"
#include "app/FrameworkModules.h"
#include "app/GameAuthoring.h"
#include "app/GameContent.h"
#include "app/GameFlowOptions.h"
#include "app/PlatformServices.h"
#include "app/RecordedSave.h"
#include "app/ReplayHeader.h"
#include "app/ReplayRecorder.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/ScriptedInput.h"
#include "engine/input/TouchInput.h"
#include "engine/io/ScratchDirectory.h"
#include "engine/platform/ApplicationSettings.h"
#include "engine/render/ImageFile.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderServices.h"
#include "engine/render/RenderSystem.h"
#include "framework/FrameworkSettings.h"
#include "framework/Startup.h"
#include "framework/handlers/SequenceReport.h"
#include "game/capsule/CapsuleManager.h"
#include "game/data/ArtGallery.h"
#include "game/data/ContentValidator.h"
#include "game/level/GameManager.h"
#include "save/PlayerSave.h"
#include "screens/HomeScreenReport.h"
#include "services/ads/LocalAdSettings.h"

#ifndef BLOBSIEGE_VERSION
// Used when the build defines no version. The string goes into the engine config and the header of
// a recording, and is passed to ApplyTo when a recording is read back.
#define BLOBSIEGE_VERSION "dev"
#endif

namespace app {
namespace {

using Clock = std::chrono::steady_clock;

// The backdrop behind everything the game draws.
constexpr engine::Color kClearColor = engine::Color::fromHex(0x1b1f3aff);

// Keeps fractions, so a step shorter than a millisecond does not count as zero.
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
        // A given seed wins in windowed and headless runs alike. The optional is tested and not
        // its value, so 0 is a seed like any other.
        config.seed = *options.seed;
    } else if (!options.headless) {
        // StartRecording reads the seed back from the engine, so a play dealt a random one can
        // still be recorded with it.
        config.seed = std::random_device{}();
    }
    return config;
}

}  // namespace

Application::Application(AppOptions options) : _options(std::move(options)) {}

// After this body the members go in reverse order of declaration, which the header relies on. The
// engine is null when Run ended in a tool mode or while preparing a replay.
Application::~Application() {
    // Scene objects may still reach the content and the platform while they are torn down.
    if (_engine) _engine->scenes().clear();
    _debug.reset();
}

int Application::Run() {
    // When several tool options are given, the first of checkImage, validate and gallery decides
    // and the others are ignored.
    if (!_options.checkImage.empty()) return CheckImage();
    // --validate: a tool run like --check-image, on the assets alone.
    if (_options.validate) return Game::ContentValidator::Run(_options.assetsDir);
    if (!_options.gallery.empty()) return Game::ArtGallery::Run(_options.assetsDir, _options.gallery);
    // Has to come before the engine and the platform, because both are built from _options and a
    // replay changes those; the data directory, for one, may become a scratch one.
    if (!PrepareReplay()) return 2;
    _engine = std::make_unique<engine::Engine>(MakeEngineConfig(_options));
    _platform = std::make_unique<PlatformServices>(*_engine, _options);
    if (!_platform->ok()) return 1;
    _content = std::make_unique<GameContent>(*_engine, _platform->resources());
    if (!_content->ok()) return 1;
    _debug = std::make_unique<DebugTools>(*_engine);
    _report.Extend(BrannicFramework::Startup::WriteReport);
    _report.Extend(BrannicFramework::SequenceReport::Write);
    _report.Extend(Game::GameManager::WriteReport);
    _report.Extend(Game::UI::HomeScreenReport::Write);
    _report.Extend(Game::CapsuleManager::WriteReport);
    // Passed as a lambda on this, so the timeline is read when the writer is called and not now,
    // while it is still empty.
    _report.Extend([this](engine::JsonObjectWriter& root) { _timeline.Write(root); });
    GameFlowOptions::BeforeBoot(_options);
    GameAuthoring::Register(*_engine);
    FrameworkModules::Register(*_engine, GameAuthoring::ScreenTemplateNames());
    if (!BrannicFramework::Startup::run(*_engine)) return 1;
    // Comes before StartRecording, which captures the save: when a replay is itself recorded, the
    // new recording has to start from the save the old one carried.
    if (!RestoreReplaySave()) return 2;
    // May fill in _options.level from the save, so it has to run before AfterStartup receives the
    // options.
    StartRecording();
    GameFlowOptions::AfterStartup(_options);
    _debug->CreateConsole(_options.debug, &_platform->events());
    AdCardsTemplate::Create(*_engine, _options.noAds ? BrannicTools::Monetization::LocalAdSettings::None()
                                                     : BrannicTools::Monetization::LocalAdSettings::Load());
    const bool ran = RunLoop();
    // Finish runs even when the loop failed, so what can be written still is; the exit code is 0
    // only if both succeeded.
    const bool finished = Finish();
    return ran && finished ? 0 : 1;
}

bool Application::RunLoop() {
    std::optional<engine::ScriptedInput> script;
    if (!_options.input.empty()) {
        std::string error;
        // A recording comes through here as well: PrepareReplay has taken its header and save, and
        // this loads the touches from the same path.
        script = engine::ScriptedInput::load(_options.input, error);
        if (!script) {
            engine::Log::error("[App] cannot use --input " + _options.input + ": " + error);
            return false;
        }
    }

    engine::Engine& engine = *_engine;
    engine::RenderServices& render = _platform->render();
    render.system().setClearColor(kClearColor);
    engine::TouchInput& touch = _platform->touch();
    auto previous = Clock::now();
    const bool fixedStep = _options.headless || _fixedStep;
    // 64 bits: a window left open counts past any int, and --frames may be the largest int.
    for (std::int64_t frame = 1; !_options.frames || frame <= *_options.frames; ++frame) {
        const auto start = Clock::now();
        // A headless frame always lasts fixedDt so results do not depend on the machine's speed.
        const double dt =
            _options.speed *
            (fixedStep ? _options.fixedDt : std::chrono::duration<double>(start - previous).count());
        // Taken from the start of the frame, so in real time the next delta also covers rendering
        // and the pacing sleep. The speed scales both kinds of step: at 0.5, a fixed step of 1/60
        // s advances the game by 1/120 s.
        previous = start;
        _framesRun = frame;
        if (_recorder) _recorder->BeginFrame(frame);

        _platform->PumpEvents();
        if (engine.quitRequested()) break;  // the window was closed
        _platform->SyncScreen();
        if (script) script->apply(frame, touch);
        if (_frameHook) _frameHook(frame);
        // Comes after the platform events, the script and the hook have delivered their touches
        // and before the engine update that reacts to them.
        touch.beginFrame();
        engine.frame(static_cast<float>(dt));
        _timeline.Sample(frame);

        const auto renderStart = Clock::now();
        // Capture is switched on just before the last frame is drawn. An unset frame count equals
        // no frame number, so a run without one does not switch it on here.
        if (!_options.screenshot.empty() && frame == _options.frames) render.device().setCaptureFrames(true);
        render.render();
        const auto end = Clock::now();

        const auto& timings = engine.lastTimings();
        // The last value runs from the start of the frame to the end of rendering; the pacing
        // sleep comes later and is not counted.
        _report.AddFrame(
            {timings.update, timings.physics, MsBetween(renderStart, end), MsBetween(start, end)});
        // The game itself may ask to quit during its update; that frame is still drawn and
        // reported before the loop ends.
        if (engine.quitRequested()) break;
        if (!_options.headless) PaceFrame(start);
    }
    // Components save and tidy up here, before the report reads the state they leave.
    engine.notifyQuit();
    return true;
}

void Application::PaceFrame(std::chrono::steady_clock::time_point frameStart) const {
    // Vsync alone runs at the display's rate; a game that asked for 30 fps must get 30. A window that
    // steps by a fixed time (recording or replaying) shows each step for as long as it lasts.
    const auto* settings = _engine->services().get<engine::ApplicationSettings>();
    // A fixed step is shown for its full length whatever the speed, so slow motion stays slow on
    // screen. Without a fixed step, a target of 30 gives 1/30 s, about 33 ms; a missing settings
    // service or a target of 0 or less leaves 0 and the method returns without waiting.
    double seconds = _fixedStep ? _options.fixedDt : 0.0;
    if (!_fixedStep && settings && settings->targetFrameRate() > 0)
        seconds = 1.0 / settings->targetFrameRate();
    if (seconds <= 0.0) return;
    const auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    // Waits for a moment counted from the start of the frame, so a frame that worked for 10 of its
    // 33 ms sleeps about 23. If that moment has passed, it returns at once.
    std::this_thread::sleep_until(frameStart + period);
}

bool Application::PrepareReplay() {
    if (_options.input.empty()) return true;
    std::string error;
    const auto header = ReplayHeader::Read(_options.input, error);
    // The error is tested before the header, because a missing header without an error has its own
    // meaning: the file is a plain touch script.
    if (!error.empty()) {
        engine::Log::error("[App] cannot replay " + _options.input + ": " + error);
        return false;
    }
    if (!header) return true;  // a plain touch script
    if (const auto conflict = header->ApplyTo(_options, BLOBSIEGE_VERSION)) {
        engine::Log::error("[App] cannot replay " + _options.input + ": it " + *conflict);
        return false;
    }
    // Read before the data directory is chosen, since a recording that carries a save has stricter
    // rules for it.
    auto save = RecordedSave::Read(_options.input, error);
    if (!save) {
        engine::Log::error("[App] cannot replay " + _options.input + ": " + error);
        return false;
    }
    if (!PrepareReplayData(!save->Empty())) return false;
    _replaySave = std::move(*save);
    // Makes RunLoop advance by the fixed step and keeps StartRecording from replacing that step
    // with the game's frame rate.
    _fixedStep = true;
    engine::Log::info("[App] replaying " + _options.input + " (" + std::to_string(header->frames) +
                      " frames) in " + _options.dataDir);
    return true;
}

bool Application::PrepareReplayData(bool carriesSave) {
    namespace fs = std::filesystem;
    if (_options.dataDir.empty()) {
        _scratchData = engine::ScratchDirectory::Create("blobsiege-replay-");
        if (!_scratchData) {
            engine::Log::error("[App] cannot replay " + _options.input + ": no scratch data directory");
            return false;
        }
        // From here on the scratch directory is used like one given by the user. _scratchData owns
        // it, so it lasts as long as this object.
        _options.dataDir = _scratchData->path().string();
        return true;
    }
    std::error_code ec;
    const fs::path dir(_options.dataDir);
    // Accepted are a recording without a save, a path where nothing exists and an empty directory.
    // symlink_status does not follow links, so a link to a missing target counts as existing and
    // is refused.
    if (!carriesSave || !fs::exists(fs::symlink_status(dir, ec)) ||
        (fs::is_directory(dir, ec) && fs::is_empty(dir, ec)))
        return true;
    engine::Log::error(
        "[App] cannot replay " + _options.input + ": it carries a save and --data-dir " + _options.dataDir +
        " is not an empty directory (the replay would overwrite what is there); give a new or empty "
        "one, or none");
    return false;
}

bool Application::RestoreReplaySave() {
    // Null for a normal run or a plain touch script, empty for a recording without a save; neither
    // has anything to write.
    if (!_replaySave || _replaySave->Empty()) return true;
    std::string error;
    if (!_replaySave->Restore(error)) {
        engine::Log::error("[App] cannot replay " + _options.input + ": its save is damaged: " + error);
        return false;
    }
    engine::Log::info("[App] replaying from the save the recording carries (" +
                      std::to_string(_replaySave->Records().size()) + " records)");
    return true;
}

void Application::StartRecording() {
    if (_options.record.empty()) return;
    ReplayHeader header;
    header.version = BLOBSIEGE_VERSION;
    header.seed = _engine->random().seed();
    // The save as the run is about to load it (nothing has loaded yet), which the replay starts from.
    BrannicTools::Core::Save::SaveSnapshot save = BrannicTools::Core::Save::SaveSnapshot::Capture();
    // The level the run starts at: the one asked for, else the one the save holds.
    header.level = _options.level.value_or(-1);
    // A negative level stands for none asked, so the save decides: its LevelToLoad, or 0 when it
    // yields no player record. The result is written back to the options so that this run starts
    // at the very level the header names.
    if (header.level < 0) {
        using BrannicTools::Core::Save::PlayerSave;
        std::string error;
        const auto loaded = save.Loaded(PlayerSave::TYPE_NAME, error);
        const auto* player = dynamic_cast<const PlayerSave*>(loaded.get());
        header.level = player ? player->LevelToLoad : 0;
        _options.level = header.level;
    }
    header.width = _platform->touch().pixelWidth();
    header.height = _platform->touch().pixelHeight();
    // A window steps by the frame time the game paces it to, so it plays at its real rate (a replayed
    // recording keeps the step of its header).
    if (!_options.headless && !_fixedStep && !_options.given.contains("fixed-dt"))
        _options.fixedDt = 1.0 / BrannicFramework::FrameworkSettings::TargetFrameRate();
    // Copied only after the step above is settled: with a target rate of 30 a window records 1/30
    // s, while a headless run, a replay or a given fixed-dt keeps its own.
    header.step = _options.fixedDt;
    header.speed = _options.speed;
    _recorder = std::make_unique<ReplayRecorder>(_options.record, std::move(header), std::move(save),
                                                 _platform->touch());
    // Set last, because the condition above reads the flag to recognise a replay.
    _fixedStep = true;
}

int Application::CheckImage() const {
    const auto summary = engine::ImageFile::inspect(_options.checkImage);
    if (!summary) return 1;
    const std::string size = std::to_string(summary->width) + "x" + std::to_string(summary->height);
    // One distinct colour means a flat picture, which counts as a failed render.
    if (summary->distinctColours < 2) {
        engine::Log::error("[App] " + _options.checkImage + " (" + size + ") is blank: a single colour");
        return 1;
    }
    engine::Log::info("[App] " + _options.checkImage + " (" + size + ") has " +
                      std::to_string(summary->distinctColours) + " colours");
    return 0;
}

bool Application::Finish() {
    bool ok = true;
    // Each call stands to the left of && ok, so a step that fails does not stop the next ones from
    // running.
    if (!_options.screenshot.empty()) ok = _platform->render().screenshot(_options.screenshot) && ok;
    if (_recorder) ok = _recorder->Finish(_framesRun) && ok;
    _report.SetGameSeconds(_engine->time().time());
    if (!_options.report.empty()) ok = _report.Write(_options.report) && ok;
    return ok;
}

}  // namespace app
