// Cost of one main-world physics step in play.
//   PhysicsStep/60blobs        60 blobs stuck on a carved enemy that turns every step: the enemy's
//                              body is one static collider of chain loops (outline with craters and
//                              a hole), the blobs are small dynamic circles parented under it,
//                              pulled to its centre and damped each step as the game does, and
//                              listening to their contacts.
//   PhysicsStep/60blobs_still  the same, the enemy not turning (bodies may sleep).
//   PhysicsStep/120blobs       the turning scene with 120 blobs.
// Each iteration is what a fixed step costs the game: the attraction forces, the turn by code
// and PhysicsWorld2D::simulate with its transform sync and contact delivery.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/ContactListener2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace {

using namespace engine;

constexpr float kStep = 0.02f;
constexpr float kBlobRadius = 0.2f;
constexpr float kAttraction = 1000.f;
constexpr float kDamping = 75.f;

// A blob's contact hooks, so that delivery is part of the cost.
struct BlobContacts : Component, ContactListener2D {
    int touches = 0;
    void OnCollisionEnter2D(const Collision2D&) override { ++touches; }
    void OnCollisionExit2D(const Collision2D&) override { --touches; }
};

// A round body of radius ~2.5 with a ring of craters bitten out of it and one hole.
std::vector<std::vector<glm::vec2>> carvedOutline() {
    std::vector<glm::vec2> outline;
    constexpr int points = 360;
    for (int i = 0; i < points; ++i) {
        const float a = 2.f * std::numbers::pi_v<float> * static_cast<float>(i) / points;
        float r = 2.5f;
        // Twelve craters of different depths.
        const float crater = std::cos(a * 12.f);
        if (crater > 0.7f) r -= 0.6f * (crater - 0.7f) / 0.3f * (0.5f + 0.5f * std::sin(a * 3.f));
        outline.emplace_back(r * std::cos(a), r * std::sin(a));
    }
    std::vector<glm::vec2> hole;
    for (int i = 0; i < 48; ++i) {
        const float a = 2.f * std::numbers::pi_v<float> * static_cast<float>(i) / 48;
        hole.emplace_back(0.6f + 0.5f * std::cos(a), 0.4f + 0.5f * std::sin(a));
    }
    return {outline, hole};
}

struct Level {
    Engine engine;
    Object* enemy = nullptr;
    std::vector<Rigidbody2D*> blobs;
    PhysicsWorld2D* world = nullptr;

    explicit Level(int count) {
        engine.scenes().createScene("Game");
        world = &Physics2D::mainWorld(engine);
        world->setGravity({0.f, 0.f});
        enemy = engine.createObject("Enemy");
        auto* body = enemy->addComponent<PolygonCollider2D>();
        const auto paths = carvedOutline();
        for (std::size_t i = 0; i < paths.size(); ++i) body->setPath(static_cast<int>(i), paths[i]);
        Object* holder = engine.createObject("Blobs", enemy);
        for (int i = 0; i < count; ++i) {
            const float a =
                2.f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(count);
            const float r = 3.2f + 0.5f * static_cast<float>(i % 3);
            Object* blob = engine.createObject("Blob", holder);
            blob->transform().setPosition({r * std::cos(a), r * std::sin(a), 0.f});
            auto* rb = blob->addComponent<Rigidbody2D>();
            rb->setGravityScale(0.f);
            rb->setAngularDrag(1.f);
            rb->setCollisionDetectionMode(CollisionDetectionMode2D::Continuous);
            blob->addComponent<CircleCollider2D>()->setRadius(kBlobRadius);
            blob->addComponent<BlobContacts>();
            blobs.push_back(rb);
        }
        for (int i = 0; i < 300; ++i) step(false);  // settle: the blobs come to rest on the body
    }

    // One fixed step of play: attraction and damping as the blobs apply them, then the world.
    void step(bool turn) {
        const glm::vec2 center(0.f);
        for (Rigidbody2D* rb : blobs) {
            const glm::vec2 d = center - rb->position();
            const float dist2 = glm::dot(d, d);
            const glm::vec2 v = rb->velocity();
            const glm::vec2 u = dist2 > 1e-10f ? d / std::sqrt(dist2) : glm::vec2(0.f);
            const float speed = glm::length(v);
            const glm::vec2 w = speed > 1e-5f ? v / speed : glm::vec2(0.f);
            const float k = (1.f - std::clamp(glm::dot(u, w), 0.f, 1.f)) * kDamping / std::max(dist2, 1.f);
            rb->addForce(-v * k);
            rb->addForce(d * kAttraction * kStep);
        }
        if (turn) enemy->transform().rotateZ(1.5f);
        static_cast<void>(world->simulate(kStep));
    }
};

void PhysicsStep(benchmark::State& state, int count, bool turn) {
    Level level(count);
    for (auto _ : state) level.step(turn);
    int touching = 0;
    for (Rigidbody2D* rb : level.blobs) touching += rb->object().getComponent<BlobContacts>()->touches > 0;
    state.counters["touching_blobs"] = touching;
    state.counters["bodies"] = level.world->bodyCount();
}

}  // namespace

BENCHMARK_CAPTURE(PhysicsStep, 60blobs, 60, true)->Name("PhysicsStep/60blobs")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(PhysicsStep, 120blobs, 120, true)
    ->Name("PhysicsStep/120blobs")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(PhysicsStep, 60blobs_still, 60, false)
    ->Name("PhysicsStep/60blobs_still")
    ->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
