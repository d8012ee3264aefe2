#pragma once
#include <memory>
#include <string_view>

namespace engine {
class JsonObjectReader;
}

namespace BrannicTools::Menus::Transitions {

class Transition;

// Transition assets from JSON: {"type": "Fade", "_duration": 0.3, "_fromAlpha": 0, ...} with the field names
// of each kind (Pop and MoveAndFade nest theirs under "_popProperties" and "_moveFadeProperties").
class TransitionReader {
  public:
    // From "data/transitions/<name>.json"; nothing, logged, when missing or malformed.
    static std::shared_ptr<const Transition> Load(std::string_view name);
    // Nothing (with an error in the reader) for an unknown type.
    static std::shared_ptr<const Transition> Read(engine::JsonObjectReader& reader);
};

}  // namespace BrannicTools::Menus::Transitions
