#include "game/enemy/PolygonTreeWalker.h"

#include "engine/geometry/PolygonClipper.h"

namespace Game {

double PolygonTreeWalker::Walk(engine::IntPolyTree tree, PieceMap& map, std::uint64_t& nextId) {
    // Where each tree node went in the map, or -1.
    std::vector<int> slot(tree.nodes.size(), -1);
    double sum = 0.0;
    for (std::size_t k = 0; k < tree.nodes.size(); ++k) {
        engine::IntPolyNode& node = tree.nodes[k];
        const double area = engine::PolygonClipper::signedArea(node.contour);
        if (area > kMinKeptArea || area < 0.0) {
            BodyPiece piece;
            piece.contour = std::move(node.contour);  // nothing below reads it again
            piece.area = area;
            piece.isHole = node.isHole;
            piece.id = nextId++;
            slot[k] = static_cast<int>(map.size());
            map.push_back(std::move(piece));
            sum += area;
        }
        if (node.parent < 0) continue;
        const engine::IntPolyNode& parent = tree.nodes[static_cast<std::size_t>(node.parent)];
        const int parentSlot = slot[static_cast<std::size_t>(node.parent)];
        if (node.isHole && parentSlot >= 0 && slot[k] >= 0) {
            BodyPiece& hole = map[static_cast<std::size_t>(slot[k])];
            hole.parent = parentSlot;
            map[static_cast<std::size_t>(parentSlot)].holes.push_back(slot[k]);
        }
        if (parent.isHole && slot[k] >= 0) {
            // An island: it was the last piece added, and it is neither drawn, nor collided with, nor
            // kept for the next cut. Its holes, walked next, find no outline to attach to.
            map.pop_back();
            slot[k] = -1;
        }
    }
    return sum;
}

}  // namespace Game
