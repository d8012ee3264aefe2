#pragma once

#include "framework/FrameworkModule.h"

namespace BrannicFramework {

// What the analytics service sends: whether events are also logged when run from the editor, and whether
// frame-rate events are sent.
class AnalyticsSettings : public FrameworkModule {
  public:
    static constexpr const char* TYPE_NAME = "AnalyticsSettings";

    bool LogEventsSentInEditor() const { return _logEventsSentInEditor; }
    bool SendFpsEvents() const { return _sendFpsEvents; }

    void Read(engine::JsonObjectReader& reader) override;

    bool _logEventsSentInEditor = false;
    bool _sendFpsEvents = true;
};

}  // namespace BrannicFramework
