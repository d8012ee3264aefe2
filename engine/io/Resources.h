#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Read-only authored files (data assets, art) looked up by name under one assets root. Names are relative
// paths with '/' separators; a name that is absolute or climbs out of the root with ".." is refused and
// logged, so a data file can never make the game read outside its assets. A missing resource is an expected
// case and is not logged.
class Resources {
  public:
    // Where the assets are: the override when given (it must be a directory), else "assets" next to the
    // executable, else the installed layout's share folder relative to the executable
    // (bin/../share/blobsiege, so an installed tree can be moved as a whole), else the source tree's assets
    // (running from a build directory). Nothing, logged, when none exists.
    static std::optional<std::filesystem::path> locateRoot(
        const std::optional<std::filesystem::path>& overrideDir);
    // The same search over explicit candidates; either may be empty.
    static std::optional<std::filesystem::path> locateRoot(
        const std::optional<std::filesystem::path>& overrideDir, const std::filesystem::path& executableDir,
        const std::filesystem::path& sourceAssetsDir);
    // The directory of the running executable, empty when the platform cannot tell.
    static std::filesystem::path executableDir();
    // Where an installed program's assets are, relative to its folder ("../share/blobsiege"); empty in a
    // build that knows no install layout.
    static std::filesystem::path installedAssetsRelative();
    // The assets directory of the source tree this build came from.
    static std::filesystem::path sourceAssetsDir();

    // Whether a name stays inside the root: relative, non-empty, no ".." part, no backslashes or NULs.
    static bool isSafeName(std::string_view relative);

    explicit Resources(std::filesystem::path root);

    const std::filesystem::path& root() const { return _root; }

    // The path of an existing regular file under the root.
    std::optional<std::filesystem::path> find(std::string_view relative) const;
    std::optional<std::string> readText(std::string_view relative) const;

    // A file named "<name>.<any extension>" anywhere under folder ("data", "SaveMaster" finds
    // data/SaveMaster.json), so assets can be regrouped in sub-folders without renaming lookups. When
    // several match, the shallowest (then alphabetically first) wins and the ambiguity is logged. A folder's
    // files are listed at its first lookup and the list is used again while it answers (walking the folder
    // for every name was a large part of the game's start); a name it lacks, or a file since removed, has
    // the folder listed anew.
    std::optional<std::filesystem::path> findByName(std::string_view folder, std::string_view name) const;
    std::optional<std::string> readTextByName(std::string_view folder, std::string_view name) const;

  private:
    // The files under one folder by stem, each list shallowest first.
    using StemIndex = std::map<std::string, std::vector<std::filesystem::path>, std::less<>>;
    struct FolderIndexes {
        std::mutex mutex;  // lookups by name come from more than one thread
        std::map<std::string, StemIndex, std::less<>> byFolder;
    };
    static StemIndex indexFolder(const std::filesystem::path& dir);

    std::filesystem::path _root;
    std::shared_ptr<FolderIndexes> _indexes = std::make_shared<FolderIndexes>();
};

}  // namespace engine
