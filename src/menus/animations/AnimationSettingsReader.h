#pragma once
#include <memory>
#include <string_view>

namespace engine {
class JsonObjectReader;
}

namespace BrannicTools::Menus::Animations {

class AnimationModule;
class AnimationSettings;

// Animation assets from JSON, with the asset's field names:
//   {"_duration": 0.3, "_delay": 0, "_curve": [{"time": 0, "value": 0, "inTangent": 0, "outTangent": 0},
//   ...],
//    "_playBackType": 0, "_delayBeforeFirstIteration": false, "_unscaledDeltaTime": true,
//    "_modules": [{"type": "Bounce", "amount": 0.1, "direction": 0}, ...]}
// Module types: Scale, Bounce, Color, Fade, Spin, Swerve, TextAppear, Translate, each with its own fields.
// Enumerations are written as their numbers, vectors and colours as arrays.
class AnimationSettingsReader {
  public:
    // From "data/animations/<name>.json"; nothing, logged, when missing or malformed.
    static std::shared_ptr<AnimationSettings> Load(std::string_view name);
    static std::shared_ptr<AnimationSettings> Read(engine::JsonObjectReader& reader);
    // Nothing (with an error in the reader) for an unknown type.
    static std::shared_ptr<const AnimationModule> ReadModule(engine::JsonObjectReader& reader);
};

}  // namespace BrannicTools::Menus::Animations
