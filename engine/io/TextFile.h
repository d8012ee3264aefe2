#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/io/SafeFile.h"

namespace engine {

// Whole-file text I/O on absolute or working-directory paths. Storage and Resources add their own path
// rules on top; this class only knows how to move bytes safely. POSIX only: the atomic write relies on
// rename() replacing the target in one step and on fsync() of the file and its directory.
class TextFile {
  public:
    // Files larger than this are refused: a damaged or hostile file must not exhaust memory.
    static constexpr std::size_t kMaxReadBytes = 64u * 1024u * 1024u;

    // The whole file, or nothing. A missing file is an expected case and is not logged; any other
    // failure (permissions, a directory, a FIFO, a symbolic link unless links says Follow, too large) is
    // logged with the path. Never blocks: the type is checked before anything is read.
    static std::optional<std::string> read(const std::filesystem::path& path,
                                           SafeFile::Links links = SafeFile::Links::Refuse,
                                           std::size_t maxBytes = kMaxReadBytes);

    // Creates missing parent directories, then truncates and writes in place. A crash mid-write can leave
    // a torn file; prefer writeAtomic for anything that must survive.
    [[nodiscard]] static bool write(const std::filesystem::path& path, std::string_view text);

    // Writes a new file "<path><temporarySuffix()>-<random>" in the same directory (created exclusively,
    // so nothing planted under that name is written through), flushes it to disk, renames it over the
    // target and flushes the directory. The target always holds either the old or the new text in full; a
    // link at the target is replaced, never followed. On failure the error is logged with the path, the
    // temporary is removed and the old file is untouched.
    [[nodiscard]] static bool writeAtomic(const std::filesystem::path& path, std::string_view text);

    // ".tmp-<pid>" for this process, the start of its temporaries' names; the pid lets the cleanup tell a
    // dead writer's leftover from a file that another running process is still writing.
    static std::string temporarySuffix();

    // Removes the leftovers of interrupted atomic writes directly inside dir (not recursive). Returns how
    // many were removed. Temporaries of other live processes are left alone.
    static std::size_t cleanStaleTemporaries(const std::filesystem::path& dir);

    // Whether a file name has the shape of an atomic write's temporary ("name.tmp-1234-x7Fq..." or, from
    // older builds, "name.tmp-1234").
    static bool isTemporaryName(std::string_view fileName);
};

}  // namespace engine
