#pragma once

#include <functional>
#include <string>

#include "core/SingletonAutoInitialize.h"

namespace BrannicTools::Core {

// Tells whether this run is the first of a new application version, by comparing the version with the
// one stored in the "AppVersion" preference by the previous run. Created automatically before the first
// scene.
class AppVersion : public SingletonAutoInitialize<AppVersion> {
  public:
    static constexpr const char* PREFERENCE_KEY = "AppVersion";
    static constexpr const char* NO_VERSION = "0.0.0";

    static inline std::string previousVersion;
    static inline std::string currentVersion;
    static inline bool hasBeenUpdated = false;

    // Called once, with the previous and the current version, when the version changed; it must be set
    // before the component wakes.
    std::function<void(const std::string& previous, const std::string& current)> whenUpdated;

    void Awake() override;

    static const bool REGISTERED;
};

}  // namespace BrannicTools::Core
