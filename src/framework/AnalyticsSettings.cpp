/*
 * Reads the two analytics switches, each from the key that matches its field's name.
 */
#include "framework/AnalyticsSettings.h"

#include "engine/io/JsonObjectReader.h"

namespace BrannicFramework {

void AnalyticsSettings::Read(engine::JsonObjectReader& reader) {
    reader.read("_logEventsSentInEditor", _logEventsSentInEditor);
    reader.read("_sendFpsEvents", _sendFpsEvents);
}

}  // namespace BrannicFramework
