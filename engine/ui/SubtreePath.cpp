/*
 * Names a descendant by the object names on the way down to it, and finds it again from such a
 * path.
 */
#include "engine/ui/SubtreePath.h"

#include "engine/core/Object.h"

namespace engine {

std::optional<std::string> SubtreePath::of(const Object& root, const Object& target) {
    std::string path;
    for (const Object* o = &target; o; o = o->parent()) {
        if (o == &root) return path;
        // Climbing gives "Checkmark", then "Background/Checkmark"; root's own name stays out.
        path = path.empty() ? o->name() : o->name() + "/" + path;
    }
    return std::nullopt;
}

Object* SubtreePath::resolve(Object& root, const std::string& path) {
    return path.empty() ? &root : root.findChild(path);
}

}  // namespace engine
