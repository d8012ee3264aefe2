// Cost of one main-world physics step in play, beside Box2D alone stepping the same scene.
//   PhysicsStep/60blobs        60 blobs stuck on a carved enemy that turns every step: the enemy's
//                              body is one static collider of chain loops (outline with craters and
//                              a hole), the blobs are small dynamic circles with continuous collision
//                              parented under it, pulled to its centre and damped each step as the
//                              game does, and listening to their contacts.
//   PhysicsStep/60blobs_still  the same, the enemy not turning (bodies may sleep).
//   PhysicsStep/120blobs       the turning scene with 120 blobs.
//   PhysicsStep/120blobs_discrete  the same with discrete collision, as stuck blobs have in play.
//   PhysicsStepRaw/<scene>     the same scene on Box2D alone: our world, its shapes built and not yet
//                              stepped, copied body by body and fixture by fixture into a fresh Box2D
//                              world, pushed each step as our step pushes it (the same forces; the
//                              enemy and the blobs riding it turned by hand, as following their
//                              transforms does) and stepped with the same time step and iterations.
//                              Both worlds settle side by side and take a few steps of the scene; a
//                              copy that stops holding as many bodies and contacts, or moves apart
//                              from ours by more than rounding, fails the benchmark.
// Each iteration is what a fixed step costs the game: the attraction forces, the turn by code
// and PhysicsWorld2D::simulate with its transform sync and contact delivery.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <glm/trigonometric.hpp>
#include <memory>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "bench/Box2DWorldCopy.h"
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

constexpr float kTurnDegrees = 1.5f;
constexpr int kSettleSteps = 300;
constexpr int kSceneSteps = 10;  // after settling, before timing
// The two worlds step alike to the bit until the enemy turns; the turn reaches ours through
// transforms, so bodies then part by rounding, far less than this.
constexpr float kLockstepTolerance = 1e-4f;

struct Scene {
    int blobs;
    bool turn;
    CollisionDetectionMode2D detection = CollisionDetectionMode2D::Continuous;
};

// The forces a blob takes each step: damping across its pull, then the pull to the centre.
struct BlobPush {
    glm::vec2 damping;
    glm::vec2 attraction;
};

BlobPush blobPush(const glm::vec2& position, const glm::vec2& velocity) {
    const glm::vec2 d = -position;  // the centre is the origin
    const float dist2 = glm::dot(d, d);
    const glm::vec2 u = dist2 > 1e-10f ? d / std::sqrt(dist2) : glm::vec2(0.f);
    const float speed = glm::length(velocity);
    const glm::vec2 w = speed > 1e-5f ? velocity / speed : glm::vec2(0.f);
    const float k = (1.f - std::clamp(glm::dot(u, w), 0.f, 1.f)) * kDamping / std::max(dist2, 1.f);
    return {-velocity * k, d * kAttraction * kStep};
}

int touchingContacts(const b2World& world) {
    int touching = 0;
    for (const b2Contact* c = world.GetContactList(); c; c = c->GetNext()) touching += c->IsTouching();
    return touching;
}

struct Level {
    Engine engine;
    Object* enemy = nullptr;
    std::vector<Rigidbody2D*> blobs;
    PhysicsWorld2D* world = nullptr;

    explicit Level(const Scene& scene) {
        engine.scenes().createScene("Game");
        world = &Physics2D::mainWorld(engine);
        world->setGravity({0.f, 0.f});
        enemy = engine.createObject("Enemy");
        auto* body = enemy->addComponent<PolygonCollider2D>();
        const auto paths = carvedOutline();
        for (std::size_t i = 0; i < paths.size(); ++i) body->setPath(static_cast<int>(i), paths[i]);
        Object* holder = engine.createObject("Blobs", enemy);
        for (int i = 0; i < scene.blobs; ++i) {
            const float a =
                2.f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(scene.blobs);
            const float r = 3.2f + 0.5f * static_cast<float>(i % 3);
            Object* blob = engine.createObject("Blob", holder);
            blob->transform().setPosition({r * std::cos(a), r * std::sin(a), 0.f});
            auto* rb = blob->addComponent<Rigidbody2D>();
            rb->setGravityScale(0.f);
            rb->setAngularDrag(1.f);
            rb->setCollisionDetectionMode(scene.detection);
            blob->addComponent<CircleCollider2D>()->setRadius(kBlobRadius);
            blob->addComponent<BlobContacts>();
            blobs.push_back(rb);
        }
        // The shapes are built now, so that a copy of the world taken before the first step is whole.
        world->syncWithScene();
    }

    // The blobs come to rest on the body, then the scene plays a few steps.
    void warmUp(bool turn) {
        for (int i = 0; i < kSettleSteps + kSceneSteps; ++i) step(turn && i >= kSettleSteps);
    }

    // One fixed step of play: attraction and damping as the blobs apply them, then the world.
    void step(bool turn) {
        for (Rigidbody2D* rb : blobs) {
            const BlobPush push = blobPush(rb->position(), rb->velocity());
            rb->addForce(push.damping);
            rb->addForce(push.attraction);
        }
        if (turn) enemy->transform().rotateZ(kTurnDegrees);
        static_cast<void>(world->simulate(kStep));
    }
};

// Our world issues collider ids in the order it makes their shapes (a fresh world reuses no slot),
// and gives each fixture its collider's id.
std::uint64_t colliderIdOrder(const b2Fixture& fixture) {
    return static_cast<std::uint64_t>(const_cast<b2Fixture&>(fixture).GetUserData().pointer);
}

// The level's scene on Box2D alone, from a copy of its world taken now.
class RawLevel {
  public:
    explicit RawLevel(const Level& level)
        : world_(bench::Box2DWorldCopy::make(level.world->engineWorld(), colliderIdOrder)),
          velocityIterations_(level.world->velocityIterations()),
          positionIterations_(level.world->positionIterations()) {
        if (!world_) return;
        for (b2Body* b = world_->GetBodyList(); b; b = b->GetNext()) {
            if (b->GetType() == b2_dynamicBody)
                blobs_.push_back(b);
            else if (!enemy_)
                enemy_ = b;
            else
                return;  // one static body: the enemy
        }
        // Bodies list newest first: turned oldest first, as our world follows its bodies.
        std::reverse(blobs_.begin(), blobs_.end());
        valid_ = enemy_ && blobs_.size() == level.blobs.size();
    }

    bool valid() const { return valid_; }
    b2World& world() { return *world_; }

    void step(bool turn) {
        for (b2Body* b : blobs_) {
            const b2Vec2 p = b->GetPosition();
            const b2Vec2 v = b->GetLinearVelocity();
            const BlobPush push = blobPush({p.x, p.y}, {v.x, v.y});
            b->ApplyForceToCenter({push.damping.x, push.damping.y}, true);
            b->ApplyForceToCenter({push.attraction.x, push.attraction.y}, true);
        }
        if (turn) turnEnemy();
        world_->Step(kStep, velocityIterations_, positionIterations_);
    }

  private:
    // The blobs ride the enemy: all turn about its origin, and the moved blobs are woken.
    void turnEnemy() {
        const b2Rot turn(glm::radians(kTurnDegrees));
        const b2Vec2 origin = enemy_->GetPosition();
        for (b2Body* b : blobs_) {
            b->SetTransform(origin + b2Mul(turn, b->GetPosition() - origin), b->GetAngle() + turn.GetAngle());
            b->SetAwake(true);
        }
        const float angle =
            std::remainder(enemy_->GetAngle() + turn.GetAngle(), 2.f * std::numbers::pi_v<float>);
        enemy_->SetTransform(origin, angle);
    }

    std::unique_ptr<b2World> world_;
    int velocityIterations_;
    int positionIterations_;
    b2Body* enemy_ = nullptr;
    std::vector<b2Body*> blobs_;
    bool valid_ = false;
};

float drift(b2World& a, b2World& b) {
    float d = 0.f;
    for (auto [x, y] : bench::Box2DWorldCopy::pairBodies(a, b))
        d = std::max(d, b2Distance(x->GetPosition(), y->GetPosition()));
    return d;
}

bool sameCounts(const b2World& a, const b2World& b) {
    return a.GetBodyCount() == b.GetBodyCount() && a.GetContactCount() == b.GetContactCount() &&
           touchingContacts(a) == touchingContacts(b);
}

// Takes both through the warm-up side by side; the farthest any two paired bodies came apart, or
// nothing when the worlds stopped holding as many bodies and contacts (touching ones apart).
std::optional<float> lockstepDrift(Level& level, RawLevel& raw, const Scene& scene) {
    b2World& ours = const_cast<b2World&>(level.world->engineWorld());
    float farthest = 0.f;
    for (int i = 0; i < kSettleSteps + kSceneSteps; ++i) {
        const bool turning = scene.turn && i >= kSettleSteps;
        level.step(turning);
        raw.step(turning);
        if (!sameCounts(ours, raw.world())) return std::nullopt;
        farthest = std::max(farthest, drift(ours, raw.world()));
    }
    return farthest;
}

void PhysicsStep(benchmark::State& state, const Scene& scene) {
    Level level(scene);
    level.warmUp(scene.turn);
    for (auto _ : state) level.step(scene.turn);
    int touching = 0;
    for (Rigidbody2D* rb : level.blobs) touching += rb->object().getComponent<BlobContacts>()->touches > 0;
    state.counters["touching_blobs"] = touching;
    state.counters["bodies"] = level.world->bodyCount();
    state.counters["contacts"] = touchingContacts(level.world->engineWorld());
}

void PhysicsStepRaw(benchmark::State& state, const Scene& scene) {
    Level level(scene);
    RawLevel raw(level);
    if (!raw.valid()) {
        state.SkipWithError("the copy of the world is not the level's scene");
        return;
    }
    const std::optional<float> drift = lockstepDrift(level, raw, scene);
    if (!drift || !(*drift <= kLockstepTolerance)) {
        state.SkipWithError("the copy of the world does not step as the level's world");
        return;
    }
    for (auto _ : state) raw.step(scene.turn);
    state.counters["bodies"] = raw.world().GetBodyCount();
    state.counters["contacts"] = touchingContacts(raw.world());
    state.counters["lockstep_drift"] = *drift;
}

// Our step and Box2D's on the same scene, one row beside the other.
void Register(const std::string& name, const Scene& scene) {
    benchmark::RegisterBenchmark(("PhysicsStep/" + name).c_str(), [=](benchmark::State& s) {
        PhysicsStep(s, scene);
    })->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(("PhysicsStepRaw/" + name).c_str(), [=](benchmark::State& s) {
        PhysicsStepRaw(s, scene);
    })->Unit(benchmark::kMicrosecond);
}

}  // namespace

int main(int argc, char** argv) {
    Register("60blobs", {60, true});
    Register("120blobs", {120, true});
    Register("120blobs_discrete", {120, true, CollisionDetectionMode2D::Discrete});
    Register("60blobs_still", {60, false});
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
