#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "app/AppOptions.h"
#include "app/PlayTimeline.h"
#include "app/RunReport.h"
#include "save/SaveSnapshot.h"

namespace engine {
class Engine;
class ScratchDirectory;
}  // namespace engine

namespace app {

class DebugTools;
class GameContent;
class PlatformServices;
class ReplayRecorder;

// One run of the game: owns the engine and the platform window (or the off-screen surface of a
// headless run), runs the frame loop, records each frame's timings and writes the screenshot and the
// report at the end. main() only parses the command line and hands it here.
class Application {
  public:
    explicit Application(AppOptions options);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The process exit code: 0 on success, 1 when the run failed (logged), 2 when the recording given to
    // --input cannot be replayed with these options or carries a damaged save (said in one line, before
    // anything is played).
    int Run();

    // For subsystems that add their own keys to the report.
    RunReport& Report() { return _report; }

    // Called every frame with its number, after the scripted input and before the engine's update: tests play
    // a whole run with touches that answer what is on screen.
    using FrameHook = std::function<void(std::int64_t frame)>;
    void SetFrameHook(FrameHook hook) { _frameHook = std::move(hook); }

    // The debug tools of the run, once it runs (tests press the console's buttons).
    DebugTools* Debug() const { return _debug.get(); }

  private:
    // --check-image: a tool run that opens no window and starts no engine.
    int CheckImage() const;
    // --input with a recording: takes the recorded options and the save it carries. False (logged) when they
    // cannot be had.
    bool PrepareReplay();
    // A replay never plays in the player's own data directory. Without --data-dir it plays in a scratch one,
    // removed at the end; a recording that carries a save is given only a new or empty one, which its save
    // then fills. False (logged) otherwise.
    bool PrepareReplayData(bool carriesSave);
    // Writes the recording's save into the run's data directory before the records load. False (logged) for
    // a save that loading would refuse.
    bool RestoreReplaySave();
    // --record: starts recording once the run's seed, level and screen are known.
    void StartRecording();
    bool RunLoop();
    // Windowed runs wait out the rest of the frame the game's target frame rate allows.
    void PaceFrame(std::chrono::steady_clock::time_point frameStart) const;
    bool Finish();

    AppOptions _options;
    std::unique_ptr<engine::ScratchDirectory> _scratchData;  // first: removed after everything has let go
    std::optional<BrannicTools::Core::Save::SaveSnapshot> _replaySave;
    std::unique_ptr<engine::Engine> _engine;
    std::unique_ptr<PlatformServices> _platform;  // declared after the engine: withdrawn before it dies
    std::unique_ptr<GameContent> _content;        // after the platform: its sounds and data go first
    std::unique_ptr<DebugTools> _debug;           // its registry outlives the objects that register
    std::unique_ptr<ReplayRecorder> _recorder;    // after the platform: lets go of its touch input first
    RunReport _report;
    PlayTimeline _timeline;
    FrameHook _frameHook;
    // Recorded and replayed plays advance every frame by the fixed step, in a window too, so that the
    // recording of a window play replays headless exactly.
    bool _fixedStep = false;
    std::int64_t _framesRun = 0;
};

}  // namespace app
