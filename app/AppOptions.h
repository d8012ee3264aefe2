#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>

namespace app {

// Everything the command line can ask of one run. Plain data so tests can build it by hand and
// later subsystems can read the options they care about without knowing how they were parsed.
struct AppOptions {
    static constexpr int kDefaultWidth = 540;
    static constexpr int kDefaultHeight = 960;
    static constexpr double kDefaultFixedDt = 1.0 / 60.0;

    bool help = false;
    bool version = false;

    // Headless runs render into an off-screen surface and advance time by fixedDt per frame, so the
    // same seed and input script always give the same run.
    bool headless = false;
    std::optional<int> frames;  // quit after this many frames; unset runs until the window closes
    double fixedDt = kDefaultFixedDt;
    // Slow motion for reviewing play: every frame advances the game by this share of its time.
    double speed = 1.0;
    std::optional<std::uint64_t> seed;

    std::string dataDir;     // empty: the per-user data directory
    std::string assetsDir;   // empty: the assets found next to the build
    std::string screenshot;  // PNG of the last frame
    std::string report;      // JSON summary written at exit

    bool windowed = false;
    bool fullscreen = false;
    int width = kDefaultWidth;
    int height = kDefaultHeight;

    std::string input;   // scripted touches for headless runs, or a recording to replay
    std::string record;  // where to write this play's touches under a replay header
    std::optional<int> level;
    bool validate = false;
    std::string gallery;
    bool noAnalytics = false;
    bool noAds = false;  // --ads none: every kind of ad unavailable
    bool debug = false;  // the debug console's corner button

    // The options named on the command line (without their dashes), so a replay's header fills in only
    // the others.
    std::set<std::string> given;

    // CI helper: exit non-zero when the PNG is unreadable or a single flat colour.
    std::string checkImage;
};

}  // namespace app
