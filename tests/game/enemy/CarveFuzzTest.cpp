// Thousands of seeded craters over several bodies, degenerate ones included: carving must never
// crash, the shape must stay consistent with its area, and every collider path must be one the
// physics engine accepts once sanitised.
#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>

#include "SyntheticBodies.h"
#include "engine/geometry/ChainPathSanitizer.h"
#include "game/enemy/ColliderPaths.h"
#include "game/enemy/MeshGenerator.h"

namespace Game {
namespace {

using Path = std::vector<glm::vec2>;
using engine::ChainPathSanitizer;

std::vector<Testing::SyntheticBody> FuzzBodies() {
    std::vector<Testing::SyntheticBody> bodies{Testing::BlobbyStar(60, 11), Testing::BlobbyStar(200, 12),
                                               Testing::HoledBody(13)};
    // Deep spikes: cuts across them leave crumbs and islands.
    bodies.push_back({"Spiky", Testing::BlobRing(120, {0.f, 0.f}, 2.f, 0.9f, 14, 0.15f), {}});
    // Holes close to each other and to the outline.
    Testing::SyntheticBody crowded{"Crowded", Testing::BlobRing(80, {0.f, 0.f}, 1.5f, 0.1f, 15), {}};
    crowded.holes.push_back(Testing::BlobRing(20, {-0.6f, 0.f}, 0.5f, 0.1f, 16));
    crowded.holes.push_back(Testing::BlobRing(20, {0.55f, 0.f}, 0.5f, 0.1f, 17));
    bodies.push_back(crowded);
    return bodies;
}

// A crater for step `i`: mostly jagged circles of varied size, but also tiny, huge, degenerate ones and
// ones built on the body's own vertices (where the clipper meets touching and collinear edges).
Path NextCrater(std::mt19937& rng, const MeshGenerator& generator, int i) {
    std::uniform_real_distribution<float> unit(0.f, 1.f);
    const glm::vec2 centre(-3.f + 6.f * unit(rng), -3.f + 6.f * unit(rng));
    switch (i % 16) {
        case 0:
            return {};
        case 1:
            return {centre, centre + glm::vec2(0.5f, 0.5f)};  // a segment
        case 2:
            return {centre, centre + glm::vec2(0.3f, 0.f), centre + glm::vec2(0.6f, 0.f)};  // collinear
        case 3:
            return Testing::CraterRing(centre, 0.002f, 8, 0.f, rng);  // smaller than a crumb
        case 4:
            return Testing::CraterRing({0.f, 0.f}, 2.5f + unit(rng), 24, unit(rng), rng);  // most of the body
        case 5:
        case 6: {
            // Corners on the body's vertices.
            const auto& pieces = generator.PolygonsDictionary();
            if (pieces.empty()) return {};
            const auto& contour = pieces[static_cast<std::size_t>(rng() % pieces.size())].contour;
            Path crater;
            const std::size_t start = rng() % contour.size();
            for (std::size_t k = 0; k < std::min<std::size_t>(contour.size(), 5); ++k) {
                crater.push_back(
                    glm::vec2(generator.IntPointToVector3(contour[(start + k * 3) % contour.size()])));
            }
            crater.push_back(crater.front() + glm::vec2(0.2f, -0.3f));
            return crater;
        }
        case 7: {
            Path crater = Testing::CraterRing(centre, 0.4f, 12, 0.f, rng);
            crater.insert(crater.begin() + 3, 3, crater[3]);  // repeated points
            std::swap(crater[1], crater[8]);                  // and a self-crossing
            return crater;
        }
        default:
            return Testing::CraterRing(centre, 0.1f + 0.6f * unit(rng), 8 + static_cast<int>(rng() % 20),
                                       6.28f * unit(rng), rng);
    }
}

double DrawnArea(const PieceMap& pieces) {
    double sum = 0;
    for (const BodyPiece& piece : pieces) {
        if (!piece.isHole) sum += piece.area;
        if (piece.isHole && piece.parent >= 0) sum += piece.area;
    }
    return sum;
}

// Holes that lost their outline: they count (negatively) this once, and the next clip fills them in.
double OrphanHoleArea(const PieceMap& pieces) {
    double sum = 0;
    for (const BodyPiece& piece : pieces) {
        if (piece.isHole && piece.parent < 0) sum += piece.area;
    }
    return sum;
}

double MeshArea(const MeshData& mesh, double precision) {
    double sum = 0;
    for (std::size_t i = 0; i + 2 < mesh.vertices.size(); i += 3) {
        const glm::vec3 &a = mesh.vertices[i], &b = mesh.vertices[i + 1], &c = mesh.vertices[i + 2];
        sum -= 0.5 * (double(b.x - a.x) * (c.y - a.y) - double(c.x - a.x) * (b.y - a.y));
    }
    return sum * precision * precision;
}

void ExpectPhysicsAcceptsColliders(const MeshGenerator& generator, const ColliderPaths& collider,
                                   float scale) {
    const auto& pieces = generator.PolygonsDictionary();
    for (std::size_t i = 0; i < collider.Paths().size(); ++i) {
        Path scaled = collider.Paths()[i];
        for (glm::vec2& p : scaled) p *= scale;
        const auto loop = ChainPathSanitizer::sanitize(
            scaled, pieces[i].isHole ? ChainPathSanitizer::Winding::Clockwise
                                     : ChainPathSanitizer::Winding::CounterClockwise);
        // A kept outline is bigger than a crumb, so at full scale it always survives.
        if (scale == 1.f && !pieces[i].isHole) {
            ASSERT_FALSE(loop.empty());
        }
        if (loop.empty()) continue;
        ASSERT_TRUE(ChainPathSanitizer::isValidLoop(loop));
        std::vector<b2Vec2> vertices;
        for (const glm::vec2& p : loop) vertices.emplace_back(p.x, p.y);
        b2ChainShape chain;
        chain.CreateLoop(vertices.data(), static_cast<int32>(vertices.size()));  // aborts if invalid
    }
}

TEST(CarveFuzzTest, RandomCratersKeepTheBodyConsistent) {
    std::mt19937 rng(2024);
    int carves = 0, islandsSeen = 0;
    for (const auto& body : FuzzBodies()) {
        MeshGenerator generator;
        ColliderPaths collider;
        Testing::InitBody(generator, body);
        generator.UpdateMesh();
        for (int i = 0; i < 600; ++i, ++carves) {
            const float before = generator.MeshSize();
            const double orphans = OrphanHoleArea(generator.PolygonsDictionary());
            generator.AddCutPoints(NextCrater(rng, generator, i));
            generator.UpdateMesh();
            collider.Generate(generator.PolygonsDictionary(), generator.KPrecision());
            SCOPED_TRACE(body.name + " crater " + std::to_string(i));

            // The area never grows, except where holes left on their own get filled in, and by the
            // clipper rounding new intersection points to whole units.
            const double rounding = 100.0 + 1e-4 * before;
            ASSERT_LE(generator.MeshSize(), before - orphans + rounding) << generator.MeshSize() - before;

            // The mesh covers exactly the drawn pieces.
            const double drawn = DrawnArea(generator.PolygonsDictionary());
            const double meshArea = MeshArea(generator.Mesh(), generator.KPrecision());
            ASSERT_NEAR(meshArea, drawn, 1e-3 * std::max(drawn, 1e6));
            // MeshSize is that, plus this once any islands (each bigger than a crumb) and lone holes.
            const double extra =
                generator.MeshSize() - drawn - OrphanHoleArea(generator.PolygonsDictionary());
            if (std::abs(extra) > 1e-3 * std::max(drawn, 1e6)) {
                ASSERT_GT(extra, 70000.0 * 0.999);
                ++islandsSeen;
            }

            ExpectPhysicsAcceptsColliders(generator, collider, 1.f);
            ExpectPhysicsAcceptsColliders(generator, collider, 0.3f);

            if (generator.MeshSize() < 0.5e6f) {  // destroyed: start this body again
                Testing::InitBody(generator, body);
                generator.UpdateMesh();
            }
        }
    }
    EXPECT_EQ(carves, 3000);
    RecordProperty("islands", islandsSeen);
}

// A piece in a comparable form: rings start at their smallest point, holes sorted.
using Ring = std::vector<std::pair<std::int64_t, std::int64_t>>;
struct CanonicalPiece {
    bool isHole;
    Ring contour;
    std::vector<Ring> holes;
    std::vector<std::array<double, 6>> triangles;
    auto operator<=>(const CanonicalPiece&) const = default;
};

Ring Canonical(const engine::IntPath& path) {
    Ring ring;
    for (const auto& p : path) ring.emplace_back(p.x, p.y);
    std::rotate(ring.begin(), std::min_element(ring.begin(), ring.end()), ring.end());
    return ring;
}

std::vector<CanonicalPiece> Canonical(const PieceMap& pieces) {
    std::vector<CanonicalPiece> out;
    for (const BodyPiece& piece : pieces) {
        CanonicalPiece c{piece.isHole, Canonical(piece.contour), {}, {}};
        for (int hole : piece.holes)
            c.holes.push_back(Canonical(pieces[static_cast<std::size_t>(hole)].contour));
        std::sort(c.holes.begin(), c.holes.end());
        if (piece.triangles) {
            // A triangle from its smallest corner on, keeping its winding; the list in sorted order.
            for (const auto& t : *piece.triangles) {
                std::array<glm::dvec2, 3> corners{t.p0, t.p1, t.p2};
                auto less = [](const glm::dvec2& a, const glm::dvec2& b) {
                    return a.x != b.x ? a.x < b.x : a.y < b.y;
                };
                std::rotate(corners.begin(), std::min_element(corners.begin(), corners.end(), less),
                            corners.end());
                c.triangles.push_back(
                    {corners[0].x, corners[0].y, corners[1].x, corners[1].y, corners[2].x, corners[2].y});
            }
            std::sort(c.triangles.begin(), c.triangles.end());
        }
        out.push_back(std::move(c));
    }
    std::sort(out.begin(), out.end());
    return out;
}

TEST(CarveFuzzTest, ReusingUnchangedPiecesMatchesRebuildingEverything) {
    std::mt19937 rng(77);
    for (const auto& body : FuzzBodies()) {
        MeshGenerator reusing, everything;
        everything.SetReuseUnchanged(false);
        Testing::InitBody(reusing, body);
        Testing::InitBody(everything, body);
        reusing.UpdateMesh();
        everything.UpdateMesh();
        for (int i = 0; i < 300; ++i) {
            const Path crater = NextCrater(rng, everything, i);
            reusing.AddCutPoints(crater);
            everything.AddCutPoints(crater);
            reusing.UpdateMesh();
            everything.UpdateMesh();
            SCOPED_TRACE(body.name + " crater " + std::to_string(i));
            ASSERT_EQ(reusing.MeshSize(), everything.MeshSize());
            ASSERT_TRUE(Canonical(reusing.PolygonsDictionary()) ==
                        Canonical(everything.PolygonsDictionary()));
            ASSERT_EQ(reusing.Mesh().TriangleCount(), everything.Mesh().TriangleCount());
            if (everything.MeshSize() < 0.5e6f) {
                Testing::InitBody(reusing, body);
                Testing::InitBody(everything, body);
                reusing.UpdateMesh();
                everything.UpdateMesh();
            }
        }
    }
}

}  // namespace
}  // namespace Game
