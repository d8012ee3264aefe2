/*
 * Routes each message to an installed sink or, without one, to stderr, where the minimum level
 * filters. One mutex-guarded state holds both settings, and LogCapture borrows the sink slot for
 * its lifetime, handing the old sink back at the end.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>

namespace engine {
namespace {

LogLevel initialLevel() {
    // Matching is exact and case-sensitive; an unset or unrecognised value gives Info.
    const char* env = std::getenv("BLOBSIEGE_LOG");
    if (env && std::strcmp(env, "debug") == 0) return LogLevel::Debug;
    if (env && std::strcmp(env, "warning") == 0) return LogLevel::Warning;
    if (env && std::strcmp(env, "error") == 0) return LogLevel::Error;
    return LogLevel::Info;
}

// Messages may come from helper threads (a save written in the background): one at a time, to the sink in
// place when they are written. Recursive, so that a sink may itself log.
struct LogState {
    std::recursive_mutex mutex;
    LogLevel minimum = initialLevel();
    Log::Sink sink;
};

LogState& state() {
    // Built on first use, so logging works even from another file's static initialiser.
    static LogState s;
    return s;
}

const char* prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "";
}

}  // namespace

void Log::write(LogLevel level, std::string_view message) {
    auto& s = state();
    const std::lock_guard<std::recursive_mutex> lock(s.mutex);
    // A sink receives every level: the minimum below applies to stderr output only.
    if (s.sink) {
        s.sink(level, message);
        return;
    }
    if (level < s.minimum) return;
    // A string_view need not end in a zero byte, hence the explicit length.
    std::fprintf(stderr, "[%s] %.*s\n", prefix(level), static_cast<int>(message.size()), message.data());
}

void Log::setMinimumLevel(LogLevel level) {
    const std::lock_guard<std::recursive_mutex> lock(state().mutex);
    state().minimum = level;
}
LogLevel Log::minimumLevel() {
    const std::lock_guard<std::recursive_mutex> lock(state().mutex);
    return state().minimum;
}

Log::Sink Log::setSink(Sink sink) {
    const std::lock_guard<std::recursive_mutex> lock(state().mutex);
    Sink previous = std::move(state().sink);
    state().sink = std::move(sink);
    return previous;
}

LogCapture::LogCapture() : previousLevel_(Log::minimumLevel()) {
    // The sink holds `this`, so nested captures must end in reverse order of creation.
    previous_ = Log::setSink([this](LogLevel level, std::string_view text) {
        lines_.push_back({level, std::string(text)});
    });
}

LogCapture::~LogCapture() {
    Log::setSink(std::move(previous_));
}

bool LogCapture::contains(std::string_view text) const {
    return count(text) > 0;
}

// Counts matching lines, not occurrences: "a a" counts once for "a". Empty text matches every
// line.
int LogCapture::count(std::string_view text) const {
    int n = 0;
    for (const auto& line : lines_)
        if (line.text.find(text) != std::string::npos) ++n;
    return n;
}

}  // namespace engine
