#include "engine/io/TextFile.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <system_error>

#include "engine/io/IoLog.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kTemporaryMarker = ".tmp-";

const char* errorText(int error) {
    return std::strerror(error);
}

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
    const fs::path target = dir.empty() ? fs::path(".") : dir;
    const int fd = ::open(target.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        IoLog::warning("[Storage] cannot open directory %s to sync it: %s", target.c_str(), errorText(errno));
        return;
    }
    if (::fsync(fd) != 0 && errno != EINVAL) {
        IoLog::warning("[Storage] cannot sync directory %s: %s", target.c_str(), errorText(errno));
    }
    ::close(fd);
}

bool processIsAlive(long pid) {
    if (pid <= 0) return false;
    if (::kill(static_cast<pid_t>(pid), 0) == 0) return true;
    return errno == EPERM;  // exists, owned by someone else
}

}  // namespace

std::optional<std::string> TextFile::read(const fs::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno != ENOENT) {
            IoLog::error("[Storage] cannot open %s: %s", path.c_str(), errorText(errno));
        }
        return std::nullopt;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        IoLog::error("[Storage] %s is not a readable regular file", path.c_str());
        ::close(fd);
        return std::nullopt;
    }
    if (static_cast<unsigned long long>(info.st_size) > kMaxReadBytes) {
        IoLog::error("[Storage] %s is too large (%lld bytes)", path.c_str(),
                     static_cast<long long>(info.st_size));
        ::close(fd);
        return std::nullopt;
    }
    std::string text;
    text.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got == 0) break;
        if (got < 0) {
            if (errno == EINTR) continue;
            IoLog::error("[Storage] cannot read %s: %s", path.c_str(), errorText(errno));
            ::close(fd);
            return std::nullopt;
        }
        // The size check above can be outrun by a file that grows while we read it.
        if (text.size() + static_cast<std::size_t>(got) > kMaxReadBytes) {
            IoLog::error("[Storage] %s grew too large while reading", path.c_str());
            ::close(fd);
            return std::nullopt;
        }
        text.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    return text;
}

bool TextFile::write(const fs::path& path, std::string_view text) {
    if (!ensureParentDirectory(path)) return false;
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        IoLog::error("[Storage] cannot open %s for writing: %s", path.c_str(), errorText(errno));
        return false;
    }
    const bool written = writeAll(fd, text);
    const int writeError = errno;
    if (::close(fd) != 0 || !written) {
        IoLog::error("[Storage] cannot write %s: %s", path.c_str(), errorText(written ? errno : writeError));
        return false;
    }
    return true;
}

bool TextFile::writeAtomic(const fs::path& path, std::string_view text) {
    if (path.filename().empty()) {
        IoLog::error("[Storage] cannot write %s: not a file path", path.c_str());
        return false;
    }
    if (!ensureParentDirectory(path)) return false;

    fs::path temporary = path;
    temporary += temporarySuffix();
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        IoLog::error("[Storage] cannot create temporary %s for %s: %s", temporary.c_str(), path.c_str(),
                     errorText(errno));
        return false;
    }

    const auto fail = [&](const char* step, int error) {
        IoLog::error("[Storage] cannot write %s (%s failed: %s); kept the old file", path.c_str(), step,
                     errorText(error));
        ::unlink(temporary.c_str());
        return false;
    };

    if (!writeAll(fd, text)) {
        const int error = errno;
        ::close(fd);
        return fail("write", error);
    }
    // Without this the rename can reach the disk before the data does, and a power cut leaves an empty file.
    if (::fsync(fd) != 0) {
        const int error = errno;
        ::close(fd);
        return fail("fsync", error);
    }
    if (::close(fd) != 0) return fail("close", errno);
    if (::rename(temporary.c_str(), path.c_str()) != 0) return fail("rename", errno);

    syncDirectory(path.parent_path());
    return true;
}

std::string TextFile::temporarySuffix() {
    return std::string(kTemporaryMarker) + std::to_string(static_cast<long>(::getpid()));
}

bool TextFile::isTemporaryName(std::string_view fileName) {
    const std::size_t marker = fileName.rfind(kTemporaryMarker);
    if (marker == std::string_view::npos || marker == 0) return false;
    const std::string_view digits = fileName.substr(marker + kTemporaryMarker.size());
    if (digits.empty()) return false;
    for (const char c : digits) {
        if (c < '0' || c > '9') return false;
    }
    return true;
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
        if (!isTemporaryName(name)) continue;
        std::error_code typeError;
        if (!it->is_regular_file(typeError)) continue;

        const std::string_view digits =
            std::string_view(name).substr(name.rfind(kTemporaryMarker) + kTemporaryMarker.size());
        long pid = 0;
        const auto parsed = std::from_chars(digits.data(), digits.data() + digits.size(), pid);
        // This process writes on one thread only, so its own temporaries are leftovers of failed writes.
        if (parsed.ec == std::errc() && pid != self && processIsAlive(pid)) continue;

        std::error_code removeError;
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
