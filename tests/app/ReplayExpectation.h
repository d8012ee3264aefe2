#pragma once
// What a committed replay must end on, kept beside it as NAME.json: the level's final state, blobs left, the
// enemy still standing, the saved level and the timeline of the whole play (app/PlayTimeline.h). Read from a
// run report, compared with another one, and written by the replay maker.
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "engine/io/JsonReader.h"
#include "engine/io/TextFile.h"

namespace app::testing {

struct ReplayExpectation {
    std::string state;
    int blobsLeft = -1;
    double enemyProgress = -1;
    int levelToLoad = -1;
    std::vector<std::string> timeline;

    // tests/replays/ of the source tree this build came from.
    static std::filesystem::path CommittedDir() {
        return std::filesystem::path(BLOBSIEGE_SOURCE_ASSETS).parent_path() / "tests" / "replays";
    }

    // A headless replay into a fresh data directory under dir, reporting to dir/report.json; everything
    // else comes from the recording's header.
    static AppOptions ReplayOptions(const std::filesystem::path& dir) {
        AppOptions options;
        options.headless = true;
        options.dataDir = (dir / "data").string();
        options.report = (dir / "report.json").string();
        options.given = {"headless", "data-dir", "report", "input"};
        return options;
    }

    // From a run report or an expectation file; nothing when a key is missing.
    static std::optional<ReplayExpectation> Parse(const std::string& json) {
        engine::JsonReader reader("replay expectation");
        if (!reader.parse(json)) return std::nullopt;
        auto root = reader.root();
        ReplayExpectation e;
        if (!root.read("state", e.state) || !root.read("blobs_left", e.blobsLeft) ||
            !root.read("enemy_progress", e.enemyProgress) || !root.read("level_to_load", e.levelToLoad) ||
            !root.read("timeline", e.timeline))
            return std::nullopt;
        return e;
    }

    static bool WriteFromReport(const std::string& report, const std::filesystem::path& file) {
        const auto e = Parse(report);
        if (!e) return false;
        // One timeline entry a line, so a re-recorded play shows in a diff as the frames that changed. The
        // entries and the state are plain words and numbers: nothing in them needs escaping.
        std::string text =
            "{\n  \"state\": \"" + e->state + "\",\n  \"blobs_left\": " + std::to_string(e->blobsLeft) +
            ",\n  \"enemy_progress\": " + Shortest(e->enemyProgress) +
            ",\n  \"level_to_load\": " + std::to_string(e->levelToLoad) + ",\n  \"timeline\": [";
        for (std::size_t i = 0; i < e->timeline.size(); ++i)
            text += std::string(i ? "," : "") + "\n    \"" + e->timeline[i] + "\"";
        text += "\n  ]\n}\n";
        return engine::TextFile::write(file, text);
    }

    // One line naming the first way `actual` went otherwise, with the frame and level where the timeline
    // can tell; nothing when the two plays ended alike.
    std::optional<std::string> FirstDifference(const ReplayExpectation& actual) const {
        const std::size_t shared = std::min(timeline.size(), actual.timeline.size());
        for (std::size_t i = 0; i <= shared; ++i) {
            const std::string* want = i < timeline.size() ? &timeline[i] : nullptr;
            const std::string* got = i < actual.timeline.size() ? &actual.timeline[i] : nullptr;
            if (!want && !got) break;
            if (want && got && *want == *got) continue;
            // The earlier of the two entries is the first frame where the plays part.
            const std::string& first = !got || (want && FrameOf(*want) <= FrameOf(*got)) ? *want : *got;
            return "first differing frame " + std::to_string(FrameOf(first)) + " (" + LevelOf(first) +
                   "): expected '" + (want ? *want : std::string("(nothing)")) + "', got '" +
                   (got ? *got : std::string("(nothing)")) + "'";
        }
        if (state != actual.state || blobsLeft != actual.blobsLeft || levelToLoad != actual.levelToLoad ||
            enemyProgress != actual.enemyProgress) {
            return "ended as state=" + actual.state + " blobs_left=" + std::to_string(actual.blobsLeft) +
                   " enemy_progress=" + std::to_string(actual.enemyProgress) +
                   " level_to_load=" + std::to_string(actual.levelToLoad) + ", expected state=" + state +
                   " blobs_left=" + std::to_string(blobsLeft) +
                   " enemy_progress=" + std::to_string(enemyProgress) +
                   " level_to_load=" + std::to_string(levelToLoad);
        }
        return std::nullopt;
    }

  private:
    static std::string Shortest(double value) {
        char text[32];
        const auto [end, ec] = std::to_chars(text, text + sizeof text, value);
        return ec == std::errc() ? std::string(text, end) : "0";
    }
    static std::int64_t FrameOf(const std::string& entry) { return std::atoll(entry.c_str()); }
    static std::string LevelOf(const std::string& entry) {
        const auto at = entry.find("level=");
        return at == std::string::npos ? "level ?"
                                       : "level " + entry.substr(at + 6, entry.find(' ', at) - at - 6);
    }
};

}  // namespace app::testing
