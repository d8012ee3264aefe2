#pragma once
#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/Color.h"
#include "engine/tween/AnimationCurve.h"

namespace engine {
class JsonObjectReader;
}

namespace BrannicTools::Menus {

// Reading the value types of the menu framework's authored assets from JSON: vectors and colours as arrays of
// numbers ([x, y], [x, y, z], [r, g, b, a]), curves as arrays of keys {"time", "value", "inTangent",
// "outTangent"}. A present key of the wrong shape is recorded as an error of the reader and leaves the value
// as it was.
class AssetFields {
  public:
    static bool Read(engine::JsonObjectReader& reader, std::string_view key, glm::vec2& out);
    static bool Read(engine::JsonObjectReader& reader, std::string_view key, glm::vec3& out);
    static bool Read(engine::JsonObjectReader& reader, std::string_view key, engine::Color& out);
    static bool Read(engine::JsonObjectReader& reader, std::string_view key, engine::AnimationCurve& out);

    // The text of "data/<folder>/<name>.json" from the running engine's resources; nothing, logged with the
    // given subject, when there are no resources or no such file.
    static std::optional<std::string> ReadAsset(std::string_view folder, std::string_view name,
                                                std::string_view subject);
};

}  // namespace BrannicTools::Menus
