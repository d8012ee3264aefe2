/*
 * Builds the preview slab in two steps: Outline() gives the rounded contour in world units, and
 * Build() converts it to integers, cuts the crater out, triangulates what is left and scales it
 * back into a mesh. The clipping works on whole numbers, so kPrecision must be applied on the way
 * in and divided out on the way out.
 */
#include "screens/PreviewPiece.h"

#include <cmath>

#include "engine/geometry/IntPath.h"
#include "engine/geometry/PolygonClipper.h"
#include "engine/geometry/Triangulator.h"

namespace Game::UI {
namespace {

// Fixed-point scale of the clipping: a tenth of a millimetre of world.
constexpr double kPrecision = 10000.0;
// Six steps make seven points per corner, 15 degrees apart, and 28 points for the whole outline.
constexpr int kCornerSteps = 6;

engine::IntPath ToInt(std::span<const glm::vec2> points) {
    engine::IntPath path;
    path.reserve(points.size());
    for (const glm::vec2& p : points)
        path.push_back({static_cast<std::int64_t>(std::llround(p.x * kPrecision)),
                        static_cast<std::int64_t>(std::llround(p.y * kPrecision))});
    return path;
}

}  // namespace

std::vector<glm::vec2> PreviewPiece::Outline(glm::vec2 size) {
    // For a size of 2 by 1 the radius is 0.45 and the corner centres lie at 0.55 and 0.05 from the
    // middle, so the short sides are almost half circles.
    const float radius = std::min(size.x, size.y) * 0.45f;
    const glm::vec2 inner = size * 0.5f - glm::vec2(radius);
    const glm::vec2 centres[4] = {
        {inner.x, inner.y}, {-inner.x, inner.y}, {-inner.x, -inner.y}, {inner.x, -inner.y}};
    std::vector<glm::vec2> outline;
    constexpr float kQuarter = 1.5707963f;
    for (int corner = 0; corner < 4; ++corner)
        for (int step = 0; step <= kCornerSteps; ++step) {
            const float angle =
                kQuarter * (static_cast<float>(corner) + static_cast<float>(step) / kCornerSteps);
            outline.push_back(centres[corner] + radius * glm::vec2(std::cos(angle), std::sin(angle)));
        }
    return outline;
}

engine::Mesh PreviewPiece::Build(std::span<const glm::vec2> outline, std::span<const glm::vec2> cut,
                                 glm::vec2 size) {
    const engine::IntPath subject = ToInt(outline);
    std::vector<engine::IntPath> rings;
    if (!cut.empty()) {
        const engine::IntPath* subjects[] = {&subject};
        if (auto tree = engine::PolygonClipper::difference(subjects, ToInt(cut)))
            for (engine::IntPolyNode& node : tree->nodes) rings.push_back(std::move(node.contour));
    }
    // No rings also means a cut that left nothing of the slab, and that too shows the slab whole.
    if (rings.empty()) rings.push_back(subject);

    std::vector<const engine::IntPath*> pointers;
    for (const engine::IntPath& ring : rings) pointers.push_back(&ring);
    std::vector<engine::Triangle> triangles;
    engine::Mesh mesh;
    // A failed triangulation gives an empty mesh.
    if (!engine::Triangulator::triangulate(pointers, triangles)) return mesh;
    for (const engine::Triangle& t : triangles)
        for (const glm::dvec2& p : {t.p0, t.p2, t.p1}) {
            // The front face, as the renderer sees it, winds the other way round from the triangulator's.
            const glm::vec2 world(static_cast<float>(p.x / kPrecision), static_cast<float>(p.y / kPrecision));
            // Vertices are not shared between triangles, so each index is simply the position of
            // the vertex about to be added.
            mesh.triangles.push_back(static_cast<int>(mesh.vertices.size()));
            mesh.vertices.push_back({world, 0.f});
            // The left edge, at -size.x / 2, gets 0 and the centre gets 0.5; neither side of the
            // size may be zero.
            mesh.uvs.push_back(world / size + glm::vec2(0.5f));
        }
    return mesh;
}

}  // namespace Game::UI
