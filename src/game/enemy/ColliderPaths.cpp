/*
 * Converts piece contours from fixed-point to mesh units, moving over the paths whose piece id is
 * the same as in the previous call.
 */
#include "game/enemy/ColliderPaths.h"

namespace Game {

void ColliderPaths::Generate(const PieceMap& pieces, float kPrecision) {
    const std::size_t count = pieces.size();
    _changed.assign(count, true);
    // Keep the arrays of unchanged pieces at their index; convert only the rest.
    std::vector<std::vector<glm::vec2>> paths(count);
    std::vector<std::uint64_t> ids(count);
    for (std::size_t i = 0; i < count; ++i) {
        const BodyPiece& piece = pieces[i];
        ids[i] = piece.id;
        // Ids are compared index by index: after {5, 7, 9}, the list {5, 9} keeps path 0 but
        // converts 9 again, because index 1 held 7.
        if (i < _ids.size() && _ids[i] == piece.id) {
            paths[i] = std::move(_paths[i]);
            _changed[i] = false;
            continue;
        }
        paths[i].reserve(piece.contour.size());
        for (const engine::IntPoint& p : piece.contour) {
            paths[i].emplace_back(static_cast<float>(p.x) / kPrecision, static_cast<float>(p.y) / kPrecision);
        }
    }
    _paths = std::move(paths);
    _ids = std::move(ids);
}

}  // namespace Game
