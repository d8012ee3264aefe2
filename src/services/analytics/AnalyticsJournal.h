#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "engine/io/FileDescriptor.h"

namespace engine {
class JsonObjectWriter;
}

namespace BrannicFramework {

class AnalyticsFields;

// Where the analytics events of this game go: one JSON object a line, each with a UTC timestamp, appended
// to a file in the application's data directory. Nothing leaves the machine. The file is rotated once it
// would grow past its limit (the previous file is kept as one backup), so a long-lived install never fills
// the disk. Every write opens, appends and closes, so a crash loses at most the line being written. The file
// is outside input: it is opened without following a link and only when it is a regular file (see
// engine::SafeFile); anything else in its place turns the journal off for the run, with one log line.
class AnalyticsJournal {
  public:
    static constexpr const char* FILE_NAME = "analytics.jsonl";
    static constexpr const char* ROTATED_FILE_NAME = "analytics.1.jsonl";
    static constexpr std::uintmax_t MAX_BYTES = 5u * 1024u * 1024u;

    // Starts writing to this file; an empty path closes the journal (nothing is written).
    void Open(std::filesystem::path file, std::uintmax_t maxBytes = MAX_BYTES);
    void Close() { _file.clear(); }
    bool IsOpen() const { return !_file.empty(); }
    const std::filesystem::path& File() const { return _file; }

    // A custom event of the game-analytics service, its fields typed and in their order.
    void RecordCustomEvent(std::string_view name, float value, const AnalyticsFields& fields);
    // A level call of the publisher's SDK ("start", "complete", "fail").
    void RecordLevel(std::string_view call, int levelNumber);
    // The start of a session (version, so a file spanning updates can be read).
    void RecordSessionStart(std::string_view version);
    // How many lines were written since it was opened.
    int Written() const { return _written; }

  private:
    // Writes one line with the timestamp first; false (logged once) when the file cannot be written.
    bool Append(std::string_view service, std::string_view event,
                const std::function<void(engine::JsonObjectWriter&)>& fill);
    // The journal opened for appending a line of that many bytes, rotated first when it would outgrow its
    // limit; invalid (logged) when it cannot be written.
    engine::FileDescriptor OpenForLine(std::uintmax_t incoming);
    // Whether the file's last line lacks its line break (the run that wrote it was cut off).
    bool EndsMidLine() const;
    // False when the journal was turned off because it could neither be rotated nor removed.
    bool Rotate();

    std::filesystem::path _file;
    std::uintmax_t _maxBytes = MAX_BYTES;
    int _written = 0;
    bool _failureLogged = false;
};

}  // namespace BrannicFramework
