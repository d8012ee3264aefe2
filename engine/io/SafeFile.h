#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/io/FileDescriptor.h"

namespace engine {

// Opens the files of the data directory, which are outside input: whatever sits at a path may be a
// symbolic link planted to send a write elsewhere, a FIFO whose open() blocks forever, a directory or a
// device. Every open here looks at the path itself first (lstat), never follows a link in the last
// component unless asked to, never blocks, and hands back regular files only. Nothing is logged: the
// callers know what the file is for and say so.
class SafeFile {
  public:
    enum class Links { Refuse, Follow };
    // What is at the path itself, not where a link leads.
    enum class Kind { Missing, Regular, Symlink, Other };

    struct Opened {
        FileDescriptor fd;        // valid when the open succeeded
        bool missing = false;     // nothing at the path (an expected case)
        bool refused = false;     // something other than a regular file is at the path
        std::string reason;       // why it failed: "a symbolic link", "a FIFO", an errno text
        std::uintmax_t size = 0;  // of the opened file
        explicit operator bool() const { return fd.valid(); }
    };

    struct Read {
        std::optional<std::string> text;
        bool missing = false;
        bool refused = false;
        std::string reason;
    };

    static Kind inspect(const std::filesystem::path& path);
    // Whether anything is at the path, a dangling link included.
    static bool present(const std::filesystem::path& path) { return inspect(path) != Kind::Missing; }

    static Opened openForReading(const std::filesystem::path& path, Links links = Links::Refuse);
    // Appends to the regular file at path, or creates it exclusively when nothing is there.
    static Opened openForAppending(const std::filesystem::path& path, mode_t mode = 0644);
    // A new empty file named prefix + 12 random letters and digits, created exclusively, so no file or
    // link planted in advance under a guessed name can be written through. created receives the name.
    static Opened createUnique(const std::string& prefix, std::filesystem::path& created, mode_t mode = 0644);

    // The whole regular file, refused past maxBytes (also when it grows past it while being read).
    static Read readAll(const std::filesystem::path& path, std::size_t maxBytes, Links links = Links::Refuse);

    static constexpr std::size_t UNIQUE_LENGTH = 12;
};

}  // namespace engine
