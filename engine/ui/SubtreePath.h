#pragma once
#include <optional>
#include <string>

namespace engine {

class Object;

// Paths between an object and its descendants ("Background/Checkmark"), so a component copied with its object
// tree can find, in the copy, what it pointed at in the original instead of reaching back into the original.
class SubtreePath {
  public:
    // The path from root down to target: empty for root itself, nothing when target is not in root's subtree.
    static std::optional<std::string> of(const Object& root, const Object& target);
    static Object* resolve(Object& root, const std::string& path);
};

}  // namespace engine
