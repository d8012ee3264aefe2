// The trajectory preview of play, per authored enemy:
//   Predict/<enemy>          PredictionManager::Predict on the uncarved enemy: the two settling steps, the
//                            throw and up to MaxIterations (160) fixed steps of the proxy in the private
//                            world holding the enemy's double and its attraction zone, each point written to
//                            the line
//   Predict/<enemy>/carved   the same after 30 craters (the double's collider carries every cut)
//   Predict/<enemy>/full     aims past the zone, which never touch anything: every one of the 160 steps
// Aims sweep the width of the screen (x from -4.4 to 4.4), one prediction per frame as in play (the frames
// in between are not timed); wide aims are caught by the zone and circle the enemy before they touch it.
// Counters: median_ms, mean_ms, p90_ms, max_ms per prediction, points (mean line length), steps (the step
// limit), worlds (prediction scenes alive: one, reused).
//   Predict/one_frame_moves  ten aiming moves inside every frame: predictions_per_frame (the most in any one
//                            frame) must be 1.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <string>
#include <vector>

#include "bench/SampleStats.h"
#include "engine/render/LineRenderer.h"
#include "game/data/EnemyData.h"
#include "tests/game/player/ThrowTestScene.h"

namespace {

using Clock = std::chrono::steady_clock;
using namespace Game;

constexpr int kCraters = 30;
constexpr int kPredictions = 200;
constexpr std::uint32_t kSeed = 2024;

// What the thrower hands the preview in play.
BlobPhysicsData PlayPhysics() {
    const BombSettings bomb;
    return {bomb.DampingFactor(), bomb.CollisionBounce(), bomb.BombCollisionBounce(),
            bomb.ExpCenterDirectionFactor()};
}

// The playfield without a blob on the thrower, so that nothing but the benchmark predicts.
Testing::ThrowSceneOptions Options(std::shared_ptr<const EnemyData> enemy = {}) {
    Testing::ThrowSceneOptions options;
    options.enemy = std::move(enemy);
    options.initThrower = false;
    return options;
}

// Merges along the outline (where blobs stick), fixed by the seed.
void Carve(Testing::ThrowScene& scene, const EnemyData& data) {
    const std::vector<glm::vec2>& outline = data.Mesh().vertices;
    const glm::vec2 at(scene.enemy->object().transform().position());
    std::mt19937 rng(kSeed);
    std::uniform_real_distribution<float> unit(0.f, 1.f);
    for (int i = 0; i < kCraters; ++i) {
        const auto family = static_cast<BlobFamily>(rng() % kBlobFamilyCount);
        const int level = 1 + static_cast<int>(rng() % 3);
        const glm::vec2 contact =
            at + outline[rng() % outline.size()] * (0.9f + 0.15f * unit(rng)) * data.Scale();
        scene.enemy->Hit(family, level, contact);
    }
    scene.engine.run(1);
}

enum class Aims { Sweep, Carved, Full };

void PredictEnemy(benchmark::State& state, const std::string& name, Aims aims) {
    const GameDatabase* database = Testing::ShippedContent();
    auto data = database ? database->FindEnemy(name) : nullptr;
    if (!data) {
        state.SkipWithError("no such enemy");
        return;
    }
    Testing::ThrowScene scene(Options(data));
    if (aims == Aims::Carved) Carve(scene, *data);
    PredictionManager& prediction = *scene.prediction;
    const BlobPhysicsData physics = PlayPhysics();

    std::vector<double> perCall;
    double points = 0;
    int i = 0;
    for (auto _ : state) {
        float x = -4.4f + 8.8f * static_cast<float>(i % 25) / 24.f;
        if (aims == Aims::Full) x = i % 2 ? 9.f : -9.f;
        ++i;
        const std::int64_t count = prediction.PredictionCount();
        const auto start = Clock::now();
        prediction.Predict({x, -6.f, 0.f}, BombSettings::kDefaultThrowForce, physics);
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        if (prediction.PredictionCount() != count + 1) state.SkipWithError("a prediction was coalesced");
        state.SetIterationTime(seconds);
        perCall.push_back(seconds);
        points += prediction.Line()->positionCount();
        // The next frame: the next aiming move may predict again.
        scene.engine.run(1);
    }
    bench::ReportMilliseconds(state, perCall);
    state.counters["points"] = points / std::max(1, i);
    state.counters["steps"] = prediction.MaxIterations();
    state.counters["worlds"] =
        scene.engine.scenes().getSceneByName(PredictionManager::PREDICTION_SCENE_NAME) ? 1 : 0;
}

// Aiming as the touch handlers do it, from inside the frame: ten moves of one finger in one frame.
class TenMovesAFrame : public engine::Component {
  public:
    void Update() override {
        for (int move = 0; move < 10; ++move)
            PredictionManager::Instance()->Predict({-1.f + 0.2f * static_cast<float>(move), -6.f, 0.f},
                                                   BombSettings::kDefaultThrowForce, PlayPhysics());
    }
};

void OneFrameMoves(benchmark::State& state) {
    Testing::ThrowScene scene(Options());
    PredictionManager& prediction = *scene.prediction;
    scene.engine.createObject("Finger")->addComponent<TenMovesAFrame>();
    double most = 0;
    for (auto _ : state) {
        const std::int64_t before = prediction.PredictionCount();
        scene.engine.run(1);
        most = std::max(most, static_cast<double>(prediction.PredictionCount() - before));
    }
    state.counters["predictions_per_frame"] = most;
}

void RegisterAll() {
    const GameDatabase* database = Testing::ShippedContent();
    if (!database) return;
    for (const auto& [name, data] : database->Enemies()) {
        for (const auto& [aims, suffix] : {std::pair{Aims::Sweep, ""}, std::pair{Aims::Carved, "/carved"},
                                           std::pair{Aims::Full, "/full"}}) {
            const std::string label = "Predict/" + name + suffix;
            benchmark::RegisterBenchmark(
                label.c_str(),
                [name = name, aims = aims](benchmark::State& state) { PredictEnemy(state, name, aims); })
                ->UseManualTime()
                ->Iterations(kPredictions)
                ->Unit(benchmark::kMillisecond);
        }
    }
    benchmark::RegisterBenchmark("Predict/one_frame_moves", OneFrameMoves)
        ->Iterations(50)
        ->Unit(benchmark::kMillisecond);
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RegisterAll();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
