/*
 * Rotates numbered copies of one file purely by renaming. Keep() frees the last slot, shifts each
 * older copy up one number and then renames the file itself into slot 0. Trouble while clearing or
 * shifting is only logged; the final rename alone decides the result.
 */
#include "engine/io/KeptCopies.h"

#include <system_error>

#include "engine/io/IoLog.h"
#include "engine/io/SafeFile.h"

namespace engine {

namespace fs = std::filesystem;

fs::path KeptCopies::CopyPath(const fs::path& file, int generation) {
    fs::path copy = file;
    copy += SUFFIX;
    if (generation > 0) copy += "." + std::to_string(generation);
    return copy;
}

std::optional<fs::path> KeptCopies::Keep(const fs::path& file, std::string& error) {
    std::error_code ec;
    const fs::path oldest = CopyPath(file, MAX_COPIES - 1);
    if (SafeFile::present(oldest)) {
        fs::remove_all(oldest, ec);  // does not follow a link: a link is removed itself
        if (ec)
            IoLog::warning("[Storage] cannot remove the oldest kept copy %s: %s", oldest.c_str(),
                           ec.message().c_str());
    }
    // Runs from the highest number down so that each target name has just been vacated: with
    // MAX_COPIES at 5, ".corrupt.3" moves to ".corrupt.4" first and plain ".corrupt" to
    // ".corrupt.1" last.
    for (int generation = MAX_COPIES - 2; generation >= 0; --generation) {
        const fs::path from = CopyPath(file, generation);
        if (!SafeFile::present(from)) continue;
        const fs::path to = CopyPath(file, generation + 1);
        fs::rename(from, to, ec);
        if (ec)
            IoLog::warning("[Storage] cannot move the kept copy %s to %s: %s", from.c_str(), to.c_str(),
                           ec.message().c_str());
    }
    const fs::path kept = CopyPath(file, 0);
    fs::rename(file, kept, ec);
    if (ec) {
        error = ec.message();
        return std::nullopt;
    }
    return kept;
}

}  // namespace engine
