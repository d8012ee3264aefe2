#pragma once

#include <unistd.h>

#include <utility>

namespace engine {

// Owns one POSIX file descriptor and closes it when it goes, so every early return of the file code
// releases what it opened.
class FileDescriptor {
  public:
    FileDescriptor() = default;
    explicit FileDescriptor(int fd) : _fd(fd) {}
    ~FileDescriptor() { reset(); }
    FileDescriptor(FileDescriptor&& other) noexcept : _fd(std::exchange(other._fd, -1)) {}
    FileDescriptor& operator=(FileDescriptor&& other) noexcept {
        if (this != &other) {
            reset();
            _fd = std::exchange(other._fd, -1);
        }
        return *this;
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int get() const { return _fd; }
    bool valid() const { return _fd >= 0; }
    explicit operator bool() const { return valid(); }

    // Closes now and reports the error close() gives: after a write, a failed close can be a lost write.
    [[nodiscard]] bool close() {
        if (_fd < 0) return true;
        const int fd = std::exchange(_fd, -1);
        return ::close(fd) == 0;
    }

  private:
    void reset() {
        if (_fd >= 0) ::close(std::exchange(_fd, -1));
    }

    int _fd = -1;
};

}  // namespace engine
