#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The per-user data directory: saves and preferences live here. Relative paths resolve inside it; absolute
// paths are used as they are (a save may be configured with a full path). Every operation logs its own
// failures and reports them through its return value; nothing throws.
class Storage {
  public:
    // The platform's per-user directory for this game (created by SDL on first use).
    static std::filesystem::path defaultDataDir();

    Storage();
    explicit Storage(std::filesystem::path dataDir);

    const std::filesystem::path& dataDir() const { return _dataDir; }
    std::filesystem::path resolve(const std::filesystem::path& path) const;

    // Nothing for a missing file (not logged) and for an unreadable one (logged).
    std::optional<std::string> readText(const std::filesystem::path& path) const;
    // Plain in-place write; creates missing parent directories.
    [[nodiscard]] bool writeText(const std::filesystem::path& path, std::string_view text) const;
    // Old or new content, never a torn file; see TextFile::writeAtomic.
    [[nodiscard]] bool writeAtomic(const std::filesystem::path& path, std::string_view text) const;
    // True when no file is left at the path (also when there was none).
    bool remove(const std::filesystem::path& path) const;
    // Whether anything is at the path itself: a dangling link or a FIFO is there too, and must be dealt with.
    bool exists(const std::filesystem::path& path) const;
    // Creates the directory and any missing parents; true when it exists afterwards.
    bool createDirectories(const std::filesystem::path& dir) const;
    // Names of the entries directly inside dir, sorted; empty when dir is missing.
    std::vector<std::string> list(const std::filesystem::path& dir = {}) const;
    // Removes leftovers of interrupted atomic writes in dir; returns how many.
    std::size_t cleanStaleTemporaries(const std::filesystem::path& dir = {}) const;

  private:
    std::filesystem::path _dataDir;
};

}  // namespace engine
