/*
 * Stores a polygon collider's outlines as given and passes them to the fixture builder. The
 * setters only change the stored paths and mark the shape dirty; buildShapes reads those paths
 * again when shapes are made, so the stored points stay free of the collider's offset.
 */
#include "engine/physics/PolygonCollider2D.h"

#include "engine/core/Log.h"
#include "engine/physics/FixtureBuilder2D.h"

namespace engine {

void PolygonCollider2D::setPathCount(int count) {
    if (count < 0) count = 0;
    if (static_cast<std::size_t>(count) == paths_.size()) return;
    paths_.resize(static_cast<std::size_t>(count));
    markShapeDirty();
}

const std::vector<glm::vec2>& PolygonCollider2D::getPath(int index) const {
    // Shared by all calls, so the returned reference stays valid for a bad index too.
    static const std::vector<glm::vec2> none;
    return index >= 0 && static_cast<std::size_t>(index) < paths_.size()
               ? paths_[static_cast<std::size_t>(index)]
               : none;
}

bool PolygonCollider2D::setPath(int index, std::span<const glm::vec2> points) {
    if (index < 0) {
        Log::error("PolygonCollider2D::setPath: negative path index");
        return false;
    }
    // Index 2 on a collider without paths makes three, with paths 0 and 1 left empty.
    if (static_cast<std::size_t>(index) >= paths_.size()) paths_.resize(static_cast<std::size_t>(index) + 1);
    paths_[static_cast<std::size_t>(index)].assign(points.begin(), points.end());
    markShapeDirty();
    return true;
}

void PolygonCollider2D::setPoints(std::span<const glm::vec2> points) {
    setPath(0, points);
}

int PolygonCollider2D::totalPointCount() const {
    std::size_t total = 0;
    for (const auto& path : paths_) total += path.size();
    return static_cast<int>(total);
}

void PolygonCollider2D::buildShapes(FixtureBuilder2D& builder) const {
    const glm::vec2 shift = offset();
    if (shift == glm::vec2(0.f)) {
        builder.addLoops(paths_);
        return;
    }
    // Shifts a copy, because shifting paths_ itself would add the offset again at every rebuild.
    std::vector<std::vector<glm::vec2>> shifted = paths_;
    for (auto& path : shifted)
        for (glm::vec2& p : path) p += shift;
    builder.addLoops(shifted);
}

}  // namespace engine
