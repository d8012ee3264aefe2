// The main physics world in play, with the game's own blobs:
//   PhysicsStep/60blobs   one fixed step with 60 blobs stuck on an authored enemy carved by 30 craters and
//                         turning: every blob's attraction step, then PhysicsWorld2D::simulate (the turned
//                         enemy and the blobs parented under it moved to their transforms, the step, the
//                         poses written back, the contacts delivered to the blobs). The turn itself is done
//                         between the timed steps, as the rotation tween does it between fixed steps.
// Counters: stuck (blobs still parented under the enemy at the end), bodies (in the main world).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <numbers>
#include <random>
#include <vector>

#include "game/data/EnemyData.h"
#include "game/enemy/EnemyTemplate.h"
#include "tests/game/player/ThrowTestScene.h"

namespace {

using Clock = std::chrono::steady_clock;
using namespace Game;

constexpr int kBlobs = 60;
constexpr int kCraters = 30;
constexpr const char* kEnemy = "Blobby";

void PhysicsStep(benchmark::State& state) {
    const GameDatabase* database = Testing::ShippedContent();
    auto data = database ? database->FindEnemy(kEnemy) : nullptr;
    if (!data) {
        state.SkipWithError("no enemy");
        return;
    }
    Testing::ThrowSceneOptions options;
    options.enemy = data;
    options.squad = {BlobFamily::Fire, BlobFamily::Water, BlobFamily::Plant};
    Testing::ThrowScene scene(options);
    const glm::vec2 center = scene.enemy->GravityCenter();
    std::mt19937 rng(7);
    for (int i = 0; i < kCraters; ++i) {
        const glm::vec2 p = data->Mesh().vertices[rng() % data->Mesh().vertices.size()] * data->Scale();
        scene.enemy->Hit(BlobFamily::Fire, 1 + static_cast<int>(rng() % 3), center + p * 0.95f);
    }
    scene.Run(1.f);  // the hits' shakes settle
    // Blobs only stick and rest here: with play off their contacts are ignored, so none merges. Once at
    // rest they are stuck under the turning holder, as their first contact does in play.
    scene.rules.started = false;
    std::vector<Blob*> blobs;
    const BlobFamily families[] = {BlobFamily::Fire, BlobFamily::Water, BlobFamily::Plant};
    for (int i = 0; i < kBlobs; ++i) {
        const float a = 2.f * std::numbers::pi_v<float> * static_cast<float>(i) / kBlobs;
        const float r = 3.3f + 0.45f * static_cast<float>(i % 2);
        blobs.push_back(
            scene.PlaceBlob(families[i % 3], 1 + i % 3, center + r * glm::vec2(std::cos(a), std::sin(a))));
    }
    scene.Run(3.f);
    for (Blob* blob : blobs) blob->Stick();

    engine::PhysicsWorld2D& world = scene.MainWorld();
    // The enemy's turning part, which carries the holder.
    engine::Transform& turning = *scene.Holder()->transform().parent();
    const float step = scene.engine.time().fixedDeltaTime();
    for (int i = 0; i < 50; ++i) {  // a second of turning before the measure: the pile has found its place
        turning.rotateZ(1.5f);
        for (Blob* blob : blobs) blob->AttractionStep();
        static_cast<void>(world.simulate(step));
    }
    for (auto _ : state) {
        turning.rotateZ(1.5f);
        const auto start = Clock::now();
        for (Blob* blob : blobs) blob->AttractionStep();
        static_cast<void>(world.simulate(step));
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
    int stuck = 0;
    for (Blob* blob : blobs) stuck += blob->object().parent() == scene.Holder();
    state.counters["stuck"] = stuck;
    state.counters["bodies"] = world.bodyCount();
}

}  // namespace

BENCHMARK(PhysicsStep)->Name("PhysicsStep/60blobs")->UseManualTime()->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
