/*
 * Formats printf-style messages into strings of the exact length needed and passes them to the
 * engine log as errors or warnings.
 */
#include "engine/io/IoLog.h"

#include <cstdarg>
#include <cstdio>
#include <string>

#include "engine/core/Log.h"

namespace engine {

namespace {

std::string format(const char* pattern, std::va_list args) {
    std::va_list copy;
    // The measuring pass uses up the list it is given, so it works on a copy and leaves `args` for
    // the pass that writes.
    va_copy(copy, args);
    const int length = std::vsnprintf(nullptr, 0, pattern, copy);
    va_end(copy);
    if (length <= 0) return pattern;
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    std::vsnprintf(text.data(), text.size(), pattern, args);
    text.resize(static_cast<std::size_t>(length));
    return text;
}

}  // namespace

void IoLog::error(const char* text, ...) {
    std::va_list args;
    va_start(args, text);
    Log::error(format(text, args));
    va_end(args);
}

void IoLog::warning(const char* text, ...) {
    std::va_list args;
    va_start(args, text);
    Log::warning(format(text, args));
    va_end(args);
}

}  // namespace engine
