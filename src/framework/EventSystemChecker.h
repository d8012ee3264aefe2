#pragma once

namespace BrannicFramework {

// Makes sure the UI has a pointer event dispatcher: scenes built without one would get no clicks at all.
struct EventSystemChecker {
    static constexpr const char* EVENT_SYSTEM_NAME = "EventSystem";

    // Creates an "EventSystem" object when none is current, and gives the dispatcher the standard
    // pointer/touch input module when it has none.
    static void Check();
};

}  // namespace BrannicFramework
