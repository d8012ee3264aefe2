#include "services/analytics/AnalyticsJournal.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <system_error>
#include <variant>

#include "engine/core/Log.h"
#include "engine/io/JsonObjectWriter.h"
#include "engine/io/JsonWriter.h"
#include "services/analytics/AnalyticsFields.h"

namespace BrannicFramework {
namespace {

// "2024-05-01T12:34:56.789Z": sortable, and readable without knowing the machine's time zone.
std::string UtcTimestamp() {
    using namespace std::chrono;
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

}  // namespace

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
                std::visit([&, k = std::string_view(key)](const auto& v) { out.write(k, v); }, field);
            }
        });
    });
}

void AnalyticsJournal::RecordLevel(std::string_view call, int levelNumber) {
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
    if (!writer.ok()) {
        engine::Log::warning("[Analytics] event " + std::string(event) +
                             " not recorded: " + writer.errorText());
        return false;
    }
    const std::string line = writer.dump() + "\n";
    RotateIfNeeded(line.size());

    std::error_code error;
    if (_file.has_parent_path()) std::filesystem::create_directories(_file.parent_path(), error);
    std::ofstream out(_file, std::ios::binary | std::ios::app);
    if (out) out.write(line.data(), static_cast<std::streamsize>(line.size()));
    if (!out) {
        // Analytics must never disturb play: report once, then keep trying quietly.
        if (!_failureLogged) engine::Log::warning("[Analytics] cannot write " + _file.string());
        _failureLogged = true;
        return false;
    }
    ++_written;
    return true;
}

void AnalyticsJournal::RotateIfNeeded(std::uintmax_t incoming) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(_file, error);
    if (error || size == 0 || size + incoming <= _maxBytes) return;
    const std::filesystem::path rotated = _file.parent_path() / ROTATED_FILE_NAME;
    std::filesystem::rename(_file, rotated, error);
    if (error) std::filesystem::remove(_file, error);  // never grow without bound
}

}  // namespace BrannicFramework
