#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "app/ReplayHeader.h"
#include "save/SaveSnapshot.h"

namespace engine {
class TouchInput;
}

namespace app {

// `--record FILE`: writes every touch of a play, in the `--input` format under a ReplayHeader, so that
// `--input FILE` replays it. It sees touches as the touch input queues them (from the window, a script or a
// test's hand) and snaps each position to the fraction it writes, so the recorded run already plays
// exactly what its replay will. Only the first finger is recorded, as the script format knows only it:
// while recording, other fingers (and cancelled touches, which the format cannot say) are not played.
// The save the play started from goes under the header (app/RecordedSave.h), so the replay starts from it
// too. The file is written whole at the end (through a temporary, so a failed write leaves no torn file).
class ReplayRecorder {
  public:
    ReplayRecorder(std::filesystem::path file, ReplayHeader header,
                   BrannicTools::Core::Save::SaveSnapshot save, engine::TouchInput& touch);
    ~ReplayRecorder();
    ReplayRecorder(const ReplayRecorder&) = delete;
    ReplayRecorder& operator=(const ReplayRecorder&) = delete;

    // Touches queued from now on belong to this frame (counted from 1).
    void BeginFrame(std::int64_t frame) { _frame = frame; }

    // Writes the recording of a run that lasted `frames` frames; false (logged) when it cannot.
    bool Finish(std::int64_t frames);

    const std::string& Lines() const { return _lines; }

  private:
    std::filesystem::path _file;
    ReplayHeader _header;
    BrannicTools::Core::Save::SaveSnapshot _save;
    engine::TouchInput& _touch;
    std::string _lines;
    std::int64_t _frame = 0;
};

}  // namespace app
