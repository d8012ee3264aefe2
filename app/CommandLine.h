#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "app/AppOptions.h"

namespace app {

// Turns argv into AppOptions. Parsing never prints or exits by itself: main decides what to do with a
// bad command line, and tests can feed argument tables straight in.
class CommandLine {
  public:
    struct Result {
        std::optional<AppOptions> options;  // set when the command line was valid
        std::string error;                  // one line, set when it was not
    };

    // args excludes the program name.
    static Result Parse(std::span<const std::string_view> args);
    static Result Parse(int argc, const char* const* argv);

    static std::string Usage();
    static std::string VersionText();
};

}  // namespace app
