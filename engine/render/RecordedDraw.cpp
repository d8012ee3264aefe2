/*
 * Compares two recorded draws by content, taking textures by id rather than by pointer.
 */
#include "engine/render/RecordedDraw.h"

#include <algorithm>

namespace engine {

bool RecordedDraw::sameAs(const RecordedDraw& other) const {
    const auto sameVertex = [](const Vertex2D& a, const Vertex2D& b) {
        return a.position == b.position && a.color == b.color && a.uv == b.uv;
    };
    // An untextured draw is recorded with id 0, so presence is compared apart from the id;
    // std::equal given both ends also rejects differing vertex counts.
    return (texture == nullptr) == (other.texture == nullptr) && textureId == other.textureId &&
           clip == other.clip && indices == other.indices &&
           std::equal(vertices.begin(), vertices.end(), other.vertices.begin(), other.vertices.end(),
                      sameVertex);
}

}  // namespace engine
