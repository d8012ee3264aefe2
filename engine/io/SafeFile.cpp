#include "engine/io/SafeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <random>

namespace engine {

namespace fs = std::filesystem;

namespace {

std::string kindText(mode_t mode) {
    if (S_ISLNK(mode)) return "a symbolic link";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISDIR(mode)) return "a directory";
    if (S_ISSOCK(mode)) return "a socket";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    return "not a regular file";
}

SafeFile::Opened failure(int error) {
    SafeFile::Opened result;
    result.missing = error == ENOENT;
    result.reason = std::strerror(error);
    return result;
}

SafeFile::Opened refusal(std::string reason) {
    SafeFile::Opened result;
    result.refused = true;
    result.reason = std::move(reason);
    return result;
}

// The type check before the open keeps a FIFO or a device from ever being opened; the one after it (on the
// descriptor) closes the gap of a file swapped in between.
SafeFile::Opened checkOpened(int fd, SafeFile::Opened&& opened) {
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        const int error = errno;
        ::close(fd);
        return failure(error);
    }
    if (!S_ISREG(info.st_mode)) {
        ::close(fd);
        return refusal(kindText(info.st_mode));
    }
    // Regular files never block, and later reads should not see EAGAIN.
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    opened.fd = FileDescriptor(fd);
    opened.size = static_cast<std::uintmax_t>(info.st_size);
    return std::move(opened);
}

// Nothing (the path may be opened) or the refusal for what lstat found there.
std::optional<SafeFile::Opened> refuseByType(const fs::path& path, SafeFile::Links links) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) {
        if (errno == ENOENT) return std::nullopt;
        return failure(errno);
    }
    if (S_ISREG(info.st_mode)) return std::nullopt;
    if (S_ISLNK(info.st_mode) && links == SafeFile::Links::Follow) {
        if (::stat(path.c_str(), &info) != 0) return failure(errno);
        if (S_ISREG(info.st_mode)) return std::nullopt;
    }
    return refusal(kindText(info.st_mode));
}

}  // namespace

SafeFile::Kind SafeFile::inspect(const fs::path& path) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0)
        return errno == ENOENT || errno == ENOTDIR ? Kind::Missing : Kind::Other;
    if (S_ISREG(info.st_mode)) return Kind::Regular;
    if (S_ISLNK(info.st_mode)) return Kind::Symlink;
    return Kind::Other;
}

SafeFile::Opened SafeFile::openForReading(const fs::path& path, Links links) {
    if (auto refused = refuseByType(path, links)) return std::move(*refused);
    int flags = O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY;
    if (links == Links::Refuse) flags |= O_NOFOLLOW;
    const int fd = ::open(path.c_str(), flags);
    if (fd < 0) {
        if (errno == ELOOP && links == Links::Refuse) return refusal(kindText(S_IFLNK));
        return failure(errno);
    }
    return checkOpened(fd, Opened{});
}

SafeFile::Opened SafeFile::openForAppending(const fs::path& path, mode_t mode) {
    if (auto refused = refuseByType(path, Links::Refuse)) return std::move(*refused);
    constexpr int flags = O_WRONLY | O_APPEND | O_CLOEXEC | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW;
    // Two tries: a file created by someone else between the two opens is opened the first way again.
    for (int attempt = 0; attempt < 2; ++attempt) {
        int fd = ::open(path.c_str(), flags);
        if (fd < 0 && errno == ENOENT) {
            // O_EXCL never follows a link, not even a dangling one: it fails with EEXIST instead.
            fd = ::open(path.c_str(), flags | O_CREAT | O_EXCL, mode);
            if (fd < 0 && errno == EEXIST) continue;
        }
        if (fd < 0) {
            if (errno == ELOOP) return refusal(kindText(S_IFLNK));
            if (errno == ENXIO) return refusal(kindText(S_IFIFO));  // a FIFO nobody reads
            return failure(errno);
        }
        return checkOpened(fd, Opened{});
    }
    return failure(EAGAIN);  // created and removed again under our hands
}

SafeFile::Opened SafeFile::createUnique(const std::string& prefix, fs::path& created, mode_t mode) {
    static constexpr char kAlphabet[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::random_device entropy;  // the kernel's generator: the name must not be guessable
    std::uniform_int_distribution<std::size_t> pick(0, sizeof kAlphabet - 2);
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name = prefix;
        for (std::size_t i = 0; i < UNIQUE_LENGTH; ++i) name += kAlphabet[pick(entropy)];
        const int fd =
            ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, mode);
        if (fd < 0) {
            if (errno == EEXIST) continue;
            return failure(errno);
        }
        created = name;
        return checkOpened(fd, Opened{});
    }
    return failure(EEXIST);
}

SafeFile::Read SafeFile::readAll(const fs::path& path, std::size_t maxBytes, Links links) {
    Read result;
    Opened opened = openForReading(path, links);
    if (!opened) {
        result.missing = opened.missing;
        result.refused = opened.refused;
        result.reason = std::move(opened.reason);
        return result;
    }
    if (opened.size > maxBytes) {
        result.reason =
            "too large (" + std::to_string(opened.size) + " bytes, at most " + std::to_string(maxBytes) + ")";
        return result;
    }
    std::string text;
    text.reserve(static_cast<std::size_t>(opened.size));
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t got = ::read(opened.fd.get(), buffer, sizeof buffer);
        if (got == 0) break;
        if (got < 0) {
            if (errno == EINTR) continue;
            result.reason = std::strerror(errno);
            return result;
        }
        // The size check above can be outrun by a file that grows while it is read.
        if (text.size() + static_cast<std::size_t>(got) > maxBytes) {
            result.reason = "grew past " + std::to_string(maxBytes) + " bytes while being read";
            return result;
        }
        text.append(buffer, static_cast<std::size_t>(got));
    }
    result.text = std::move(text);
    return result;
}

}  // namespace engine
