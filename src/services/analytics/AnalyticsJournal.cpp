/*
 * Appends analytics events to a local file as lines of JSON. The Record methods differ only in the
 * service, the event name and the fields they fill in; all go through Append, which builds the
 * line, has OpenForLine open or rotate the file, mends a torn last line and writes. The path
 * doubles as the on/off switch: Close empties it, and Append then returns before doing any work.
 * Failures are logged and never thrown on to the caller by this code's own checks.
 */
#include "services/analytics/AnalyticsJournal.h"

#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <system_error>
#include <variant>

#include "engine/core/Log.h"
#include "engine/io/JsonObjectWriter.h"
#include "engine/io/JsonWriter.h"
#include "engine/io/SafeFile.h"
#include "services/analytics/AnalyticsFields.h"

namespace BrannicFramework {
namespace {

// "2024-05-01T12:34:56.789Z": sortable, and readable without knowing the machine's time zone.
std::string UtcTimestamp() {
    using namespace std::chrono;
    // Seconds and milliseconds come from one reading of the clock, so they cannot fall on either
    // side of a second's change.
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    const auto millis = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char buffer[96];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900,
                  utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, static_cast<int>(millis));
    return buffer;
}

// One write may take only part of the text: if 60 of 100 bytes are accepted, the loop goes on with
// the other 40. An interrupted call is simply repeated.
bool WriteAll(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = ::write(fd, text.data(), text.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

}  // namespace

// Touches no file; that waits for the first event. The failure flag is reset so that a new path
// gets a warning of its own.
void AnalyticsJournal::Open(std::filesystem::path file, std::uintmax_t maxBytes) {
    _file = std::move(file);
    _maxBytes = maxBytes;
    _written = 0;
    _failureLogged = false;
}

void AnalyticsJournal::RecordCustomEvent(std::string_view name, float value, const AnalyticsFields& fields) {
    Append("game_analytics", name, [&](engine::JsonObjectWriter& root) {
        root.write("value", value);
        root.writeObject("fields", [&](engine::JsonObjectWriter& out) {
            for (const auto& [key, field] : fields.Entries()) {
                // The visit hands over the value in its stored type, so an int is written as a
                // number and a string as text.
                std::visit([&, k = std::string_view(key)](const auto& v) { out.write(k, v); }, field);
            }
        });
    });
}

void AnalyticsJournal::RecordLevel(std::string_view call, int levelNumber) {
    // The call becomes part of the event name: "start" is recorded as "level_start".
    Append("publisher_sdk", std::string("level_") + std::string(call),
           [&](engine::JsonObjectWriter& root) { root.write("level", levelNumber); });
}

void AnalyticsJournal::RecordSessionStart(std::string_view version) {
    Append("game_analytics", "session_start",
           [&](engine::JsonObjectWriter& root) { root.write("version", version); });
}

bool AnalyticsJournal::Append(std::string_view service, std::string_view event,
                              const std::function<void(engine::JsonObjectWriter&)>& fill) {
    if (_file.empty()) return false;
    engine::JsonWriter writer;
    auto root = writer.root();
    root.write("ts", UtcTimestamp());
    root.write("service", service);
    root.write("event", event);
    fill(root);
    // Checked before the file is opened, so an event that cannot be expressed as JSON leaves no
    // partial line.
    if (!writer.ok()) {
        engine::Log::warning("[Analytics] event " + std::string(event) +
                             " not recorded: " + writer.errorText());
        return false;
    }
    const std::string line = writer.dump() + "\n";

    std::error_code error;
    // The error is not looked at here: without the directory the open below fails and reports it.
    if (_file.has_parent_path()) std::filesystem::create_directories(_file.parent_path(), error);
    engine::FileDescriptor out = OpenForLine(line.size());
    if (!out) return false;
    // A run cut off mid-line leaves a torn last line; the next event starts on a line of its own.
    const std::string text = EndsMidLine() ? "\n" + line : line;
    // A failed close counts as a failed write, because some file systems report a write error only
    // then.
    if (!WriteAll(out.get(), text) || !out.close()) {
        // Analytics must never disturb play: report once, then keep trying quietly.
        if (!_failureLogged) engine::Log::warning("[Analytics] cannot write " + _file.string());
        _failureLogged = true;
        return false;
    }
    ++_written;
    return true;
}

// With the default limit of 5242880 bytes, a file of 5242800 and a line of 100 would make 5242900,
// so it rotates first. An empty file never rotates, so a single line longer than the limit is
// still written.
engine::FileDescriptor AnalyticsJournal::OpenForLine(std::uintmax_t incoming) {
    engine::SafeFile::Opened opened = engine::SafeFile::openForAppending(_file);
    if (opened && opened.size > 0 && opened.size + incoming > _maxBytes) {
        // An open descriptor follows the file through a rename, so it is given up and the path is
        // opened anew after rotating.
        opened.fd = engine::FileDescriptor();
        if (!Rotate()) return {};
        opened = engine::SafeFile::openForAppending(_file);
    }
    if (opened) return std::move(opened.fd);
    if (opened.refused) {
        // A link or a FIFO in the journal's place is not ours to write through: the run goes on without it.
        engine::Log::error("[Analytics] " + _file.string() + " is " + opened.reason +
                           "; analytics are not recorded in this run");
        // Clearing the path makes later events return at Append's first check, which keeps this to
        // one log line.
        Close();
        return {};
    }
    if (!_failureLogged)
        engine::Log::warning("[Analytics] cannot write " + _file.string() + ": " + opened.reason);
    _failureLogged = true;
    return {};
}

bool AnalyticsJournal::EndsMidLine() const {
    const engine::SafeFile::Opened opened = engine::SafeFile::openForReading(_file);
    // Starts as a line break, so a missing, empty or unreadable file counts as complete and gets
    // no extra blank line.
    char last = '\n';
    if (opened && opened.size > 0)
        if (::pread(opened.fd.get(), &last, 1, static_cast<off_t>(opened.size - 1)) != 1) last = '\n';
    return last != '\n';
}

bool AnalyticsJournal::Rotate() {
    // The rename replaces an earlier backup, so at most one old file is kept beside the journal.
    const std::filesystem::path rotated = _file.parent_path() / ROTATED_FILE_NAME;
    std::error_code error;
    std::filesystem::rename(_file, rotated, error);
    if (!error) return true;
    // Never grow without bound: without a backup the journal starts afresh, and says so.
    const std::string why = error.message();
    // The rename's message was saved above because this call overwrites the error.
    std::filesystem::remove(_file, error);
    if (error) {
        engine::Log::error("[Analytics] cannot rotate " + _file.string() + " (" + why + ") nor remove it (" +
                           error.message() + "); analytics are not recorded in this run");
        Close();
        return false;
    }
    engine::Log::warning("[Analytics] cannot rotate " + _file.string() + " to " + rotated.string() + " (" +
                         why + "); its events are dropped and it starts afresh");
    return true;
}

}  // namespace BrannicFramework
