/*
 * Finds the assets folder, then resolves names below it to regular files. locateRoot() picks the
 * root from a fixed order of candidates. find() takes a relative path and asks the disk directly,
 * while findByName() takes a bare stem and goes through an index built per folder on demand. The
 * read methods add only the reading to these two. Copies of a Resources share the indexes and
 * their mutex through one shared_ptr.
 */
#include "engine/io/Resources.h"

#include <SDL.h>

#include <algorithm>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/io/IoLog.h"
#include "engine/io/TextFile.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

bool isDirectory(const fs::path& path) {
    std::error_code ec;
    // The error_code overload makes a failed query count as "not a directory" instead of throwing.
    return !path.empty() && fs::is_directory(path, ec);
}

bool isRegularFile(const fs::path& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

void logRejected(std::string_view what, std::string_view name) {
    IoLog::error("[Resources] rejected %.*s \"%.*s\": it must stay inside the assets",
                 static_cast<int>(what.size()), what.data(), static_cast<int>(name.size()), name.data());
}

}  // namespace

std::optional<fs::path> Resources::locateRoot(const std::optional<fs::path>& overrideDir) {
    return locateRoot(overrideDir, executableDir(), sourceAssetsDir());
}

std::optional<fs::path> Resources::locateRoot(const std::optional<fs::path>& overrideDir,
                                              const fs::path& executableDir,
                                              const fs::path& sourceAssetsDir) {
    if (overrideDir) {
        // An explicit choice that does not exist is a mistake worth stopping on, not something to paper over
        // with whatever assets happen to be found elsewhere.
        std::error_code ec;
        const fs::path full = fs::absolute(*overrideDir, ec);
        // The absolute form serves the messages only; the caller gets the override back as it was
        // given.
        const fs::path& shown = ec ? *overrideDir : full;
        if (!isDirectory(*overrideDir)) {
            IoLog::error("[Resources] assets directory %s does not exist", shown.c_str());
            return std::nullopt;
        }
        // Said once here, rather than as one missing file after another by everything that loads.
        if (!isDirectory(*overrideDir / "data")) {
            IoLog::error("[Resources] %s holds no assets (no data folder in it)", shown.c_str());
            return std::nullopt;
        }
        return *overrideDir;
    }
    // An empty executableDir must be skipped: "assets" alone would be looked up in the current
    // directory.
    if (!executableDir.empty() && isDirectory(executableDir / "assets")) return executableDir / "assets";
    if (!executableDir.empty() && !installedAssetsRelative().empty()) {
        // The ".." is folded by text, without asking the disk: "/opt/game/bin/" with
        // "../share/blobsiege" gives "/opt/game/share/blobsiege".
        const fs::path installed = (executableDir / installedAssetsRelative()).lexically_normal();
        if (isDirectory(installed)) return installed;
    }
    if (isDirectory(sourceAssetsDir)) return sourceAssetsDir;
    IoLog::error("[Resources] no assets directory next to %s or at %s", executableDir.c_str(),
                 sourceAssetsDir.c_str());
    return std::nullopt;
}

fs::path Resources::executableDir() {
    char* base = SDL_GetBasePath();
    if (base == nullptr) return {};
    fs::path dir(base);
    // SDL hands over ownership of the string; dir holds its own copy by now.
    SDL_free(base);
    return dir;
}

fs::path Resources::installedAssetsRelative() {
#ifdef BLOBSIEGE_INSTALLED_ASSETS
    return fs::path(BLOBSIEGE_INSTALLED_ASSETS);
#else
    return {};
#endif
}

fs::path Resources::sourceAssetsDir() {
#ifdef BLOBSIEGE_SOURCE_ASSETS
    return fs::path(BLOBSIEGE_SOURCE_ASSETS);
#else
    return {};
#endif
}

bool Resources::isSafeName(std::string_view relative) {
    if (relative.empty()) return false;
    // A NUL would end the name early in a system call, so the file opened would not be the one
    // checked here.
    if (relative.find('\0') != std::string_view::npos || relative.find('\\') != std::string_view::npos) {
        return false;
    }
    const fs::path path{std::string(relative)};
    if (path.is_absolute() || path.has_root_path()) return false;
    // Compares whole path parts, so "a/../b" is refused while "a..b" passes.
    return std::none_of(path.begin(), path.end(), [](const fs::path& part) { return part == ".."; });
}

Resources::Resources(fs::path root) : _root(std::move(root)) {}

std::optional<fs::path> Resources::find(std::string_view relative) const {
    if (!isSafeName(relative)) {
        logRejected("resource", relative);
        return std::nullopt;
    }
    fs::path path = _root / fs::path(std::string(relative));
    if (!isRegularFile(path)) return std::nullopt;
    return path;
}

std::optional<std::string> Resources::readText(std::string_view relative) const {
    const std::optional<fs::path> path = find(relative);
    if (!path) return std::nullopt;
    // find() accepts a link to a regular file, since is_regular_file looks through links, so the
    // read has to follow links as well.
    return TextFile::read(*path, SafeFile::Links::Follow);
}

std::optional<fs::path> Resources::findByName(std::string_view folder, std::string_view name) const {
    // An empty folder means the root itself, which isSafeName() would refuse as an empty name.
    if (!folder.empty() && !isSafeName(folder)) {
        logRejected("folder", folder);
        return std::nullopt;
    }
    // A bare name: no separators, so it cannot point anywhere but at a file stem.
    if (name.empty() || name == "." || name == ".." || name.find_first_of("/\\") != std::string_view::npos ||
        name.find('\0') != std::string_view::npos) {
        logRejected("resource name", name);
        return std::nullopt;
    }

    const fs::path dir = folder.empty() ? _root : _root / fs::path(std::string(folder));
    std::vector<fs::path> matches;
    {
        // Held through the lookup and any relisting, because both use the shared map and a
        // relisting replaces an index in place.
        const std::lock_guard<std::mutex> lock(_indexes->mutex);
        auto indexed = _indexes->byFolder.find(folder);
        bool fresh = indexed == _indexes->byFolder.end();
        if (fresh) indexed = _indexes->byFolder.emplace(std::string(folder), indexFolder(dir)).first;
        auto named = indexed->second.find(name);
        // The index only saves walking the folder: a name it does not know, or a file gone since, is looked
        // for again on the disk as it is now.
        if (!fresh && (named == indexed->second.end() || !isRegularFile(named->second.front()))) {
            indexed->second = indexFolder(dir);
            // The assignment above discarded the map that named pointed into, so the iterator has
            // to be fetched again.
            named = indexed->second.find(name);
        }
        if (named == indexed->second.end()) return std::nullopt;
        // Copied while locked: another thread may replace the index as soon as the mutex is
        // released.
        matches = named->second;
    }
    if (matches.size() > 1) {
        IoLog::warning("[Resources] %zu files are named %.*s under %s; using %s", matches.size(),
                       static_cast<int>(name.size()), name.data(), dir.c_str(), matches.front().c_str());
    }
    return matches.front();
}

Resources::StemIndex Resources::indexFolder(const fs::path& dir) {
    StemIndex index;
    std::error_code ec;
    fs::recursive_directory_iterator it(dir, fs::directory_options::skip_permission_denied, ec);
    // An absent folder gives an empty index, which is stored too. The next lookup misses in it and
    // lists again, so a folder created later is still found.
    if (ec) return index;
    for (const fs::recursive_directory_iterator end; it != end; it.increment(ec)) {
        if (ec) break;
        const fs::path& path = it->path();
        if (!path.has_extension() || TextFile::isTemporaryName(path.filename().string())) continue;
        std::error_code typeError;
        // stem() drops the last extension only: "wave.old.json" is found as "wave.old", not as
        // "wave".
        if (it->is_regular_file(typeError)) index[path.stem().string()].push_back(path);
    }
    const auto depth = [](const fs::path& path) { return std::distance(path.begin(), path.end()); };
    for (auto& [stem, paths] : index) {
        // Directory iteration has no set order, so sorting makes the choice repeatable. Depth
        // counts path parts: "data/x.json" (2) comes before "data/a/x.json" (3), although plain
        // comparison would put the latter first.
        std::sort(paths.begin(), paths.end(), [&](const fs::path& a, const fs::path& b) {
            const auto da = depth(a);
            const auto db = depth(b);
            return da != db ? da < db : a < b;
        });
    }
    return index;
}

std::optional<std::string> Resources::readTextByName(std::string_view folder, std::string_view name) const {
    const std::optional<fs::path> path = findByName(folder, name);
    if (!path) return std::nullopt;
    return TextFile::read(*path, SafeFile::Links::Follow);
}

}  // namespace engine
