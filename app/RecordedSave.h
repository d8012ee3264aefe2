#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "save/SaveSnapshot.h"

namespace app {

// The save a recording carries, one `#save CLASS JSON` line per save record right after its header line, so
// that its replay starts from the save the play was recorded over. Like the header they are `#` comments to
// the touch script reader, so a recording stays an ordinary `--input` file for older readers too:
//   #save PlayerSave {"_version":1,"LevelToLoad":4,"TeamIds":[0,4,3],...}
// Only the lines' form is checked here; the records check their values when the replay restores them.
class RecordedSave {
  public:
    static constexpr std::string_view TAG = "#save";

    static std::string Lines(const BrannicTools::Core::Save::SaveSnapshot& save);
    // The save lines of a recording's text: those that follow its first line, up to the first other line. A
    // damaged one is an error (set, nullopt).
    static std::optional<BrannicTools::Core::Save::SaveSnapshot> Parse(std::string_view text,
                                                                       std::string& error);
    // The same from a recording's file (of at most the touch script's size).
    static std::optional<BrannicTools::Core::Save::SaveSnapshot> Read(const std::filesystem::path& file,
                                                                      std::string& error);
};

}  // namespace app
