#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// Keeps a file of the data directory that cannot be read, so the next write does not destroy the only copy
// of what the player had: the file is renamed to "<file>.corrupt", and copies kept earlier move one place
// down ("<file>.corrupt.1" up to "<file>.corrupt.<MAX_COPIES - 1>", the newest first). The oldest beyond
// that is deleted, so a file that keeps breaking cannot fill the disk. Renames move links and FIFOs
// themselves, never what they point at.
class KeptCopies {
  public:
    static constexpr const char* SUFFIX = ".corrupt";
    static constexpr int MAX_COPIES = 5;

    // "<file>.corrupt" for generation 0, "<file>.corrupt.<n>" after it.
    static std::filesystem::path CopyPath(const std::filesystem::path& file, int generation);

    // The name the file is kept under, or nothing with the reason in error when it could not be moved.
    static std::optional<std::filesystem::path> Keep(const std::filesystem::path& file, std::string& error);
};

}  // namespace engine
