#pragma once

#include <string_view>

namespace BrannicTools::Core {

// The framework's development log. It is silent in shipped builds, so chatty diagnostics cost nothing;
// messages that must be seen go to engine::Log instead.
struct Log {
    static void Simple(std::string_view /*text*/) {}
    static void Warning(std::string_view /*text*/) {}
    static void Error(std::string_view /*text*/) {}
    static void Assert(bool /*condition*/, std::string_view /*text*/) {}
};

}  // namespace BrannicTools::Core
