#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "app/AppOptions.h"

namespace app {

// The first line of a recorded play (`--record`): everything a run must repeat for the same touches to give
// the same play. It is a `#` comment to the touch script reader, so a recording is an ordinary `--input`
// file, and `--input` reads it back to set up the replay:
//   #replay version=0.1.0 seed=7 level=3 screen=540x960 step=0.016666666666666666 speed=1 frames=1800
class ReplayHeader {
  public:
    static constexpr std::string_view TAG = "#replay";

    std::string version;
    std::uint64_t seed = 0;
    int level = 0;  // the level the run started at (0-based, as saved)
    int width = AppOptions::kDefaultWidth;
    int height = AppOptions::kDefaultHeight;
    double step = AppOptions::kDefaultFixedDt;  // game seconds of one frame, before the speed
    double speed = 1.0;
    int frames = 1;  // how long the recorded run lasted

    std::string ToLine() const;

    // A line that starts with TAG must be a whole header: a damaged one is an error (set, nullopt), not a
    // comment to skip. Any other line is no header (nullopt, error left empty).
    static std::optional<ReplayHeader> Parse(std::string_view line, std::string& error);
    // The header of a touch script file, read from its first line only (so a huge or binary file costs
    // nothing here); nullopt with an empty error for a plain script without one.
    static std::optional<ReplayHeader> Read(const std::filesystem::path& file, std::string& error);

    // Makes the options replay this recording: every value the command line left open is taken from the
    // header. One that the command line set differently (or another version of the game) cannot give the
    // same play: the message says which. --frames may be given to stop the replay earlier or later.
    std::optional<std::string> ApplyTo(AppOptions& options, std::string_view runningVersion) const;
};

}  // namespace app
