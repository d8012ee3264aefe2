// Seeded random hits on every authored enemy, through the whole hit path: crater placement, cut, mesh,
// collider, the double's paths and the physics world. Nothing may crash or abort; the body never grows;
// what is drawn is what is measured; every collider path is one the physics engine accepts; and a ball
// dropped onto the body from outside stays outside (a loop wound the wrong way would let it through).
#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "EnemyTestSupport.h"
#include "engine/geometry/ChainPathSanitizer.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/MeshRenderer.h"
#include "game/enemy/ColliderGenerator.h"
#include "game/enemy/EnemyDummy.h"
#include "game/enemy/EnemyMeshGenerator.h"
#include "game/enemy/EnemyRotationController.h"

namespace Game {
namespace {

using Path = std::vector<glm::vec2>;
using engine::ChainPathSanitizer;

#ifdef __SANITIZE_ADDRESS__
constexpr int kHitsPerEnemy = 100;
#else
constexpr int kHitsPerEnemy = 240;
#endif
constexpr int kDropEvery = 30;

double DrawnArea(const PieceMap& pieces) {
    double sum = 0;
    for (const BodyPiece& piece : pieces)
        if (!piece.isHole || piece.parent >= 0) sum += piece.area;
    return sum;
}

// Holes whose outline fell away: they count (negatively) this once, and the next cut fills them in.
double OrphanHoleArea(const PieceMap& pieces) {
    double sum = 0;
    for (const BodyPiece& piece : pieces)
        if (piece.isHole && piece.parent < 0) sum += piece.area;
    return sum;
}

// Area of what the renderer draws, in fixed-point units (triangles come wound clockwise).
double MeshArea(const engine::Mesh& mesh) {
    double sum = 0;
    for (std::size_t t = 0; t + 2 < mesh.triangles.size(); t += 3) {
        const glm::vec3& a = mesh.vertices[static_cast<std::size_t>(mesh.triangles[t])];
        const glm::vec3& b = mesh.vertices[static_cast<std::size_t>(mesh.triangles[t + 1])];
        const glm::vec3& c = mesh.vertices[static_cast<std::size_t>(mesh.triangles[t + 2])];
        sum -= 0.5 * (double(b.x - a.x) * (c.y - a.y) - double(c.x - a.x) * (b.y - a.y));
    }
    return sum * 1e6;
}

bool InsideEvenOdd(const std::vector<Path>& paths, glm::vec2 p) {
    bool inside = false;
    for (const Path& path : paths)
        for (std::size_t i = 0, j = path.size() - 1; i < path.size(); j = i++) {
            const glm::vec2 a = path[j], b = path[i];
            if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) / (b.y - a.y) * (b.x - a.x))
                inside = !inside;
        }
    return inside;
}

class EnemyCarveFuzzTest : public ::testing::Test {
  protected:
    // Every collider path, as the physics engine will get it, is a valid chain loop; outlines always
    // survive cleaning (they are bigger than a crumb), and the collider built one shape per usable path.
    void ExpectPhysicsAcceptsTheCollider(EnemyController& enemy) {
        const auto& pieces = enemy.Body()->PolygonsDictionary();
        const auto& paths = enemy.Collider()->Paths();
        ASSERT_EQ(paths.size(), pieces.size());
        const float scale = enemy.Body()->transform().localScale().x;
        int usable = 0;
        for (std::size_t i = 0; i < paths.size(); ++i) {
            Path scaled = paths[i];
            for (glm::vec2& p : scaled) p *= scale;
            const Path loop =
                ChainPathSanitizer::sanitize(scaled,
                                             pieces[i].isHole ? ChainPathSanitizer::Winding::Clockwise
                                                              : ChainPathSanitizer::Winding::CounterClockwise,
                                             b2_linearSlop);
            if (!pieces[i].isHole) {
                ASSERT_FALSE(loop.empty()) << "outline " << i;
            }
            if (loop.empty()) continue;
            ++usable;
            ASSERT_TRUE(ChainPathSanitizer::isValidLoop(loop, b2_linearSlop));
            std::vector<b2Vec2> vertices;
            for (const glm::vec2& p : loop) vertices.emplace_back(p.x, p.y);
            b2ChainShape chain;
            chain.CreateLoop(vertices.data(), static_cast<int32>(vertices.size()));  // aborts if invalid
        }
        static_cast<void>(scene->World().simulate(1.f / 60.f));
        static_cast<void>(scene->prediction->World().simulate(1.f / 60.f));
        EXPECT_EQ(enemy.Collider()->Collider()->shapeCount(), usable);
        EXPECT_EQ(enemy.Dummy()->Collider()->Collider()->shapeCount(), usable);
    }

    std::vector<Path> WorldPaths(EnemyController& enemy) {
        const glm::mat4 toWorld = enemy.Body()->transform().localToWorldMatrix();
        std::vector<Path> world;
        for (const Path& path : enemy.Collider()->Paths()) {
            Path& out = world.emplace_back();
            for (const glm::vec2& p : path) out.emplace_back(toWorld * glm::vec4(p, 0.f, 1.f));
        }
        return world;
    }

    // Drops a small ball towards a few outlines from just outside them; returns how many were dropped.
    int DropBalls(EnemyController& enemy, std::mt19937& rng) {
        const std::vector<Path> world = WorldPaths(enemy);
        const auto& pieces = enemy.Body()->PolygonsDictionary();
        engine::PhysicsWorld2D& physics = scene->World();
        int dropped = 0;
        for (std::size_t i = 0; i < world.size() && dropped < 3; ++i) {
            if (pieces[i].isHole || world[i].size() < 3) continue;
            const Path& path = world[i];
            for (int attempt = 0; attempt < 12; ++attempt) {
                const std::size_t k = rng() % path.size();
                const glm::vec2 a = path[k], b = path[(k + 1) % path.size()];
                if (glm::distance(a, b) < 0.05f) continue;
                // Outlines run counter-clockwise: the outside is on the right of each edge.
                const glm::vec2 out = glm::normalize(glm::vec2(b.y - a.y, a.x - b.x));
                const glm::vec2 start = (a + b) * 0.5f + out * 0.3f;
                if (InsideEvenOdd(world, start) || !physics.overlapCircle(start, 0.15f).empty()) continue;
                engine::Object* ball = scene->engine.createObject("Ball");
                ball->transform().setPosition(glm::vec3(start, 0.f));
                auto* body = ball->addComponent<engine::Rigidbody2D>();
                body->setCollisionDetectionMode(engine::CollisionDetectionMode2D::Continuous);
                ball->addComponent<engine::CircleCollider2D>()->setRadius(0.1f);
                physics.setGravity(-out * 15.f);
                for (int step = 0; step < 90; ++step) static_cast<void>(physics.simulate(1.f / 60.f));
                EXPECT_FALSE(InsideEvenOdd(world, body->position()))
                    << "a ball dropped at (" << start.x << ", " << start.y << ") ended inside the body at ("
                    << body->position().x << ", " << body->position().y << ")";
                ball->destroy();
                scene->engine.run(1);
                ++dropped;
                break;
            }
        }
        physics.setGravity({0.f, 0.f});
        return dropped;
    }

    // A fresh level for each enemy: the prediction world takes one double per level.
    std::unique_ptr<Testing::EnemyScene> scene;
};

TEST_F(EnemyCarveFuzzTest, RandomHitsOnEveryAuthoredEnemyKeepBodyColliderAndPhysicsSound) {
    const GameDatabase* content = Testing::ShippedContent();
    ASSERT_TRUE(content);
    ASSERT_FALSE(content->Enemies().empty());
    std::mt19937 rng(5150);
    std::uniform_real_distribution<float> unit(0.f, 1.f);
    int hits = 0, islands = 0, drops = 0;
    for (const auto& [name, data] : content->Enemies()) {
        SCOPED_TRACE(name);
        scene = std::make_unique<Testing::EnemyScene>();
        // Away from the origin, and turned, so that world and body space differ.
        const glm::vec2 at(3.f * unit(rng) - 1.5f, 2.f * unit(rng));
        EnemyController* enemy = scene->Spawn(data, {}, at);
        enemy->Rotation()->transform().setLocalEulerAngles({0.f, 0.f, 360.f * unit(rng)});
        ASSERT_TRUE(enemy->Dummy());
        for (int i = 0; i < kHitsPerEnemy; ++i, ++hits) {
            SCOPED_TRACE("hit " + std::to_string(i));
            EnemyMeshGenerator& body = *enemy->Body();
            const float before = body.MeshSize();
            const double orphans = OrphanHoleArea(body.PolygonsDictionary());

            // Mostly where blobs stick, on what is left of the outline; the rest anywhere around.
            const std::vector<Path> world = WorldPaths(*enemy);
            glm::vec2 contact;
            if (!world.empty() && unit(rng) < 0.7f) {
                const Path& path = world[rng() % world.size()];
                contact = path[rng() % path.size()];
            } else {
                contact = at + glm::vec2(unit(rng) - 0.5f, unit(rng) - 0.5f) * 7.f;
            }
            const auto family = static_cast<BlobFamily>(rng() % kBlobFamilyCount);
            enemy->Hit(family, 1 + static_cast<int>(rng() % 3), contact);

            const double after = body.MeshSize();
            ASSERT_LE(after, before - orphans + 100.0 + 1e-4 * before) << "the body grew";
            const auto& pieces = body.PolygonsDictionary();
            const double drawn = DrawnArea(pieces);
            const double meshArea = MeshArea(body.Renderer()->mesh());
            ASSERT_NEAR(meshArea, drawn, 1e-3 * std::max(drawn, 1e6));
            // MeshSize is what is drawn, plus this once any island left inside a hole (each bigger than a
            // crumb) and any hole whose outline fell away.
            const double extra = after - meshArea - OrphanHoleArea(pieces);
            if (std::abs(extra) > 1e-3 * std::max(drawn, 1e6)) {
                ASSERT_GT(extra, 70000.0 * 0.999);
                ++islands;
            }
            ASSERT_EQ(enemy->Dummy()->Collider()->Collider()->pathCount(), static_cast<int>(pieces.size()));
            for (int p = 0; p < static_cast<int>(pieces.size()); ++p)
                ASSERT_EQ(enemy->Dummy()->Collider()->Collider()->getPath(p),
                          enemy->Collider()->Paths()[static_cast<std::size_t>(p)]);
            ExpectPhysicsAcceptsTheCollider(*enemy);
            if (i % kDropEvery == kDropEvery - 1) drops += DropBalls(*enemy, rng);

            if (body.MeshSize() < 0.05f * enemy->StartEnemySize()) enemy->Init(data, {});
        }
    }
    RecordProperty("hits", hits);
    RecordProperty("islands", islands);
    RecordProperty("balls", drops);
    EXPECT_GT(drops, 0);
}

}  // namespace
}  // namespace Game
