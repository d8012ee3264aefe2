/*
 * Reads and writes whole files through POSIX calls and clears up after interrupted atomic writes.
 * writeAtomic() fills a temporary beside the target, syncs it and renames it into place, while
 * write() works directly on the target. The temporary's name carries the writer's pid:
 * temporarySuffix() produces that part and temporaryPid() parses it back, so the two must change
 * together. cleanStaleTemporaries() uses the pid to decide which leftovers may go.
 */
#include "engine/io/TextFile.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <optional>
#include <system_error>

#include "engine/io/IoLog.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kTemporaryMarker = ".tmp-";

const char* errorText(int error) {
    return std::strerror(error);
}

// A single write() may take only part of the text: if 4 of 10 bytes go out, the next call starts
// at byte 4 with 6 left. A false return leaves errno as write() set it, for the caller to report.
// Empty text succeeds without a call.
bool writeAll(int fd, std::string_view text) {
    const char* data = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    return true;
}

bool ensureParentDirectory(const fs::path& path) {
    const fs::path dir = path.parent_path();
    // A bare file name has no parent part; it lies in the working directory, which needs no
    // creating.
    if (dir.empty()) return true;
    std::error_code ec;
    if (fs::is_directory(dir, ec)) return true;
    fs::create_directories(dir, ec);
    if (ec) {
        IoLog::error("[Storage] cannot create directory %s: %s", dir.c_str(), ec.message().c_str());
        return false;
    }
    return true;
}

// Makes the rename itself durable. Some file systems refuse fsync on directories; by then the new text is
// already in place, so this is reported but does not turn the write into a failure.
void syncDirectory(const fs::path& dir) {
    // The parent of a bare file name is empty, and open() on an empty path would fail.
    const fs::path target = dir.empty() ? fs::path(".") : dir;
    const int fd = ::open(target.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        IoLog::warning("[Storage] cannot open directory %s to sync it: %s", target.c_str(), errorText(errno));
        return;
    }
    // EINVAL is how a file system says it cannot sync this kind of descriptor, so it is not worth
    // a warning.
    if (::fsync(fd) != 0 && errno != EINVAL) {
        IoLog::warning("[Storage] cannot sync directory %s: %s", target.c_str(), errorText(errno));
    }
    ::close(fd);
}

// The writer's pid of a temporary's name, nothing for any other name.
std::optional<long> temporaryPid(std::string_view fileName) {
    // The last marker counts, as the target's own name may contain one: "a.tmp-b.tmp-12" gives 12.
    // A name that starts with its only marker has no target name before it and is rejected.
    const std::size_t marker = fileName.rfind(kTemporaryMarker);
    if (marker == std::string_view::npos || marker == 0) return std::nullopt;
    std::string_view rest = fileName.substr(marker + kTemporaryMarker.size());
    // For "save.txt.tmp-1234-" plus a unique part, rest begins at "1234". The part after the dash
    // must have the exact length and only letters or digits, and then rest is cut down to "1234".
    // Without a dash the whole rest must be the pid.
    const std::size_t dash = rest.find('-');
    if (dash != std::string_view::npos) {
        const std::string_view unique = rest.substr(dash + 1);
        if (unique.size() != SafeFile::UNIQUE_LENGTH ||
            !std::all_of(unique.begin(), unique.end(),
                         [](char c) { return std::isalnum(static_cast<unsigned char>(c)); }))
            return std::nullopt;
        rest = rest.substr(0, dash);
    }
    // from_chars stops at the first non-digit, so without this check "12ab" would pass as pid 12.
    if (rest.empty() || !std::all_of(rest.begin(), rest.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    long pid = 0;
    const auto parsed = std::from_chars(rest.data(), rest.data() + rest.size(), pid);
    // A number too large for a long is treated as some other file's name, so the cleanup leaves it
    // alone.
    if (parsed.ec != std::errc()) return std::nullopt;
    return pid;
}

bool processIsAlive(long pid) {
    // To kill(), zero and negative values mean process groups, so the answer would not be about
    // one process.
    if (pid <= 0) return false;
    // Signal 0 delivers nothing; only the existence and permission checks are made.
    if (::kill(static_cast<pid_t>(pid), 0) == 0) return true;
    return errno == EPERM;  // exists, owned by someone else
}

}  // namespace

std::optional<std::string> TextFile::read(const fs::path& path, SafeFile::Links links, std::size_t maxBytes) {
    SafeFile::Read result = SafeFile::readAll(path, maxBytes, links);
    if (!result.text && !result.missing)
        IoLog::error("[Storage] cannot read %s: %s", path.c_str(), result.reason.c_str());
    // A member of a local is not moved implicitly on return, so without std::move the whole text
    // would be copied.
    return std::move(result.text);
}

bool TextFile::write(const fs::path& path, std::string_view text) {
    if (!ensureParentDirectory(path)) return false;
    // O_TRUNC empties an existing file before the first byte is written. The mode applies only to
    // a newly created file and is narrowed by the umask.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        IoLog::error("[Storage] cannot open %s for writing: %s", path.c_str(), errorText(errno));
        return false;
    }
    const bool written = writeAll(fd, text);
    // Saved at once because close() below may overwrite errno.
    const int writeError = errno;
    // close() stands first so that the descriptor is released even after a failed write. Its own
    // result matters too, as some file systems report a write error only then.
    if (::close(fd) != 0 || !written) {
        IoLog::error("[Storage] cannot write %s: %s", path.c_str(), errorText(written ? errno : writeError));
        return false;
    }
    return true;
}

bool TextFile::writeAtomic(const fs::path& path, std::string_view text) {
    // A path such as "saves/" ends in no file name, so there would be no target to rename onto.
    if (path.filename().empty()) {
        IoLog::error("[Storage] cannot write %s: not a file path", path.c_str());
        return false;
    }
    if (!ensureParentDirectory(path)) return false;

    fs::path temporary;
    // For /d/save.txt and pid 1234 the name starts with /d/save.txt.tmp-1234-. It has to be in the
    // target's directory because rename() cannot cross file systems.
    SafeFile::Opened created = SafeFile::createUnique(path.string() + temporarySuffix() + "-", temporary);
    if (!created) {
        IoLog::error("[Storage] cannot create a temporary file for %s: %s", path.c_str(),
                     created.reason.c_str());
        return false;
    }
    const int fd = created.fd.get();

    // The error arrives as an argument, read before logging and unlink() can change errno.
    const auto fail = [&](const char* step, int error) {
        IoLog::error("[Storage] cannot write %s (%s failed: %s); kept the old file", path.c_str(), step,
                     errorText(error));
        ::unlink(temporary.c_str());
        return false;
    };

    if (!writeAll(fd, text)) return fail("write", errno);
    // Without this the rename can reach the disk before the data does, and a power cut leaves an empty file.
    if (::fsync(fd) != 0) return fail("fsync", errno);
    // Closed and checked before the rename, so that an error reported this late still leaves the
    // old file in place.
    if (!created.fd.close()) return fail("close", errno);
    if (::rename(temporary.c_str(), path.c_str()) != 0) return fail("rename", errno);

    syncDirectory(path.parent_path());
    return true;
}

std::string TextFile::temporarySuffix() {
    return std::string(kTemporaryMarker) + std::to_string(static_cast<long>(::getpid()));
}

bool TextFile::isTemporaryName(std::string_view fileName) {
    return temporaryPid(fileName).has_value();
}

std::size_t TextFile::cleanStaleTemporaries(const fs::path& dir) {
    std::size_t removed = 0;
    std::error_code ec;
    fs::directory_iterator it(dir, ec);
    if (ec) return 0;  // no directory, nothing to clean
    const long self = static_cast<long>(::getpid());
    for (const fs::directory_iterator end; it != end; it.increment(ec)) {
        if (ec) break;
        const std::string name = it->path().filename().string();
        const std::optional<long> pid = temporaryPid(name);
        if (!pid) continue;
        // Only our own kind of leftover: a link or anything else of that name is not ours to remove.
        if (SafeFile::inspect(it->path()) != SafeFile::Kind::Regular) continue;
        // This process writes on one thread only, so its own temporaries are leftovers of failed writes.
        if (*pid != self && processIsAlive(*pid)) continue;

        std::error_code removeError;
        // False without an error means the entry had already vanished, which is neither counted
        // nor logged.
        if (fs::remove(it->path(), removeError)) {
            ++removed;
        } else if (removeError) {
            IoLog::error("[Storage] cannot remove stale temporary %s: %s", it->path().c_str(),
                         removeError.message().c_str());
        }
    }
    return removed;
}

}  // namespace engine
