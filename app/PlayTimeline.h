#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class JsonObjectWriter;
}

namespace app {

// What the level did, frame by frame, as far as the run report tells it: one entry whenever the saved level,
// the level's state, the blobs left or the enemy still standing changed ("412 level=3 state=playing
// blobs_left=9 enemy_progress=0.8125"). Two runs of the same play have the same timeline, so a replay whose
// play has changed can name the first frame where it went another way.
class PlayTimeline {
  public:
    // Reads the live level after the engine's update of this frame.
    void Sample(std::int64_t frame);
    // The report key "timeline": the entries in order.
    void Write(engine::JsonObjectWriter& root) const;

    const std::vector<std::string>& Entries() const { return _entries; }

  private:
    std::string _last;  // the last entry without its frame
    std::vector<std::string> _entries;
};

}  // namespace app
