/*
 * Holds the framework's version string as a compile-time constant.
 */
#pragma once

namespace BrannicFramework {

struct FrameworkVersion {
    static constexpr const char* VERSION = "3.2.3";
};

}  // namespace BrannicFramework
