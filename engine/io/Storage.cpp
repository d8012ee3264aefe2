/*
 * Places every path under one data directory and passes it on to TextFile, SafeFile or the
 * standard file-system calls. Each operation runs resolve() first, so a bare name and a full path
 * both work. The directory is set once in the constructor and is the only state, which is why the
 * operations can be const.
 */
#include "engine/io/Storage.h"

#include <SDL.h>

#include <algorithm>
#include <system_error>
#include <utility>

#include "engine/io/IoLog.h"
#include "engine/io/SafeFile.h"
#include "engine/io/TextFile.h"

namespace engine {

namespace fs = std::filesystem;

fs::path Storage::defaultDataDir() {
    char* pref = SDL_GetPrefPath("Brannic", "Blobsiege");
    if (pref == nullptr) {
        // Without a home directory there is nowhere better; the working directory at least keeps the run
        // going.
        IoLog::error("[Storage] no per-user data directory (%s); using the current one", SDL_GetError());
        std::error_code ec;
        fs::path current = fs::current_path(ec);
        return ec ? fs::path(".") : current;
    }
    fs::path dir(pref);
    // SDL allocated the string and leaves freeing it to the caller; dir already holds its own
    // copy.
    SDL_free(pref);
    return dir;
}

Storage::Storage() : Storage(defaultDataDir()) {}

namespace {
// Callers hand back paths they got from resolve(); a relative data directory would be prefixed twice.
fs::path absoluteOrAsGiven(const fs::path& dir) {
    // With "data" given in /home/a this becomes /home/a/data, so resolve("s.txt") yields
    // /home/a/data/s.txt, and resolving that result again leaves it unchanged.
    if (dir.empty() || dir.is_absolute()) return dir;
    std::error_code error;
    fs::path absolute = fs::absolute(dir, error);
    return error ? dir : absolute;
}
}  // namespace

Storage::Storage(fs::path dataDir) : _dataDir(absoluteOrAsGiven(dataDir)) {}

fs::path Storage::resolve(const fs::path& path) const {
    if (path.empty()) return _dataDir;
    return path.is_absolute() ? path : _dataDir / path;
}

std::optional<std::string> Storage::readText(const fs::path& path) const {
    return TextFile::read(resolve(path));
}

bool Storage::writeText(const fs::path& path, std::string_view text) const {
    return TextFile::write(resolve(path), text);
}

bool Storage::writeAtomic(const fs::path& path, std::string_view text) const {
    return TextFile::writeAtomic(resolve(path), text);
}

bool Storage::remove(const fs::path& path) const {
    const fs::path target = resolve(path);
    std::error_code ec;
    // The returned bool is ignored because it is also false when there was nothing to delete; only
    // ec marks a failure, such as a directory that is not empty.
    fs::remove(target, ec);
    if (ec) {
        IoLog::error("[Storage] cannot delete %s: %s", target.c_str(), ec.message().c_str());
        return false;
    }
    return true;
}

bool Storage::exists(const fs::path& path) const {
    return SafeFile::present(resolve(path));
}

bool Storage::createDirectories(const fs::path& dir) const {
    const fs::path target = resolve(dir);
    std::error_code ec;
    fs::create_directories(target, ec);
    std::error_code statError;
    // The outcome is judged by what is there now, not by ec, so a directory that already existed
    // or was made meanwhile by another process counts as success.
    if (fs::is_directory(target, statError)) return true;
    IoLog::error("[Storage] cannot create directory %s: %s", target.c_str(),
                 ec ? ec.message().c_str() : "a file is in the way");
    return false;
}

std::vector<std::string> Storage::list(const fs::path& dir) const {
    std::vector<std::string> names;
    std::error_code ec;
    fs::directory_iterator it(resolve(dir), ec);
    if (ec) return names;
    for (const fs::directory_iterator end; it != end; it.increment(ec)) {
        if (ec) break;
        names.push_back(it->path().filename().string());
    }
    // Directory order is unspecified. The sort compares characters, not numbers, so "save10" comes
    // before "save2".
    std::sort(names.begin(), names.end());
    return names;
}

std::size_t Storage::cleanStaleTemporaries(const fs::path& dir) const {
    return TextFile::cleanStaleTemporaries(resolve(dir));
}

}  // namespace engine
