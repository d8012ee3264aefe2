#pragma once

namespace engine {

// printf-style front end to engine::Log for the storage code, whose messages are mostly a path and an
// errno text; the format attribute lets the compiler check every call.
class IoLog {
  public:
    [[gnu::format(printf, 1, 2)]] static void error(const char* format, ...);
    [[gnu::format(printf, 1, 2)]] static void warning(const char* format, ...);
};

}  // namespace engine
