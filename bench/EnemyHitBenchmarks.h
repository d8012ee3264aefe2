#pragma once
// The enemy's whole hit path, per authored enemy and for a synthetic 2000-vertex body, each carved by a
// fixed, seeded history of merges:
//   Carve/<enemy>     EnemyController::Hit: crater taken from its pool and placed, cut, measure, mesh handed
//                     to the renderer, collider paths (changed ones only), the prediction double's paths
//   CarveRaw/<enemy>  clipping the whole body minus the same crater and triangulating every piece, on the
//                     same body states
// Per-hit counters: median_ms, mean_ms, p90_ms, max_ms. Carve also reports the work a hit leaves for later
// in the frame: physics_ms (the physics engine rebuilding the changed chain loops of the enemy and its
// double at their next step) and decals_ms (the visible craters projected onto the new mesh).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <string>
#include <vector>

#include "bench/SampleStats.h"
#include "engine/geometry/PolygonClipper.h"
#include "engine/geometry/Triangulator.h"
#include "game/enemy/DecalProjector.h"
#include "game/enemy/Digger.h"
#include "game/enemy/EnemyMeshGenerator.h"
#include "game/enemy/PolygonTreeWalker.h"
#include "game/pools/DiggersPooler.h"
#include "tests/game/enemy/EnemyTestSupport.h"
#include "tests/game/enemy/SyntheticBodies.h"

namespace enemy_bench {

using Clock = std::chrono::steady_clock;

constexpr int kHits = 60;
constexpr std::uint32_t kHitSeed = 60;

struct HitInput {
    Game::BlobFamily family;
    int level;
    glm::vec2 contact;
};

// Where blobs merge: mostly on the authored outline (where they stick), now and then anywhere over the
// body (blobs stuck in earlier craters). Fixed by the seed, whatever the body has become.
inline std::vector<HitInput> HitHistory(const Game::EnemyData& data) {
    const std::vector<glm::vec2>& outline = data.Mesh().vertices;
    glm::vec2 lo(1e30f), hi(-1e30f);
    for (const glm::vec2& p : outline) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    std::mt19937 rng(kHitSeed);
    std::uniform_real_distribution<float> unit(0.f, 1.f);
    std::vector<HitInput> hits;
    for (int i = 0; i < kHits; ++i) {
        HitInput hit{static_cast<Game::BlobFamily>(rng() % Game::kBlobFamilyCount),
                     1 + static_cast<int>(rng() % 3),
                     {}};
        if (unit(rng) < 0.7f) {
            hit.contact = outline[rng() % outline.size()] * (0.85f + 0.2f * unit(rng)) * data.Scale();
        } else {
            hit.contact = (lo + (hi - lo) * glm::vec2(unit(rng), unit(rng))) * data.Scale();
        }
        hits.push_back(hit);
    }
    return hits;
}

inline void Report(benchmark::State& state, const std::vector<double>& perHit, std::size_t vertices) {
    bench::ReportMilliseconds(state, perHit);
    state.counters["vertices"] = static_cast<double>(vertices);
}

inline std::size_t VertexCount(const Game::PieceMap& pieces) {
    std::size_t n = 0;
    for (const auto& piece : pieces) n += piece.contour.size();
    return n;
}

// No blob merges on a destroyed enemy: the history goes on with a new one, so every hit measured lands on
// a body still in play.
inline void RebuildIfDestroyed(Game::EnemyController& enemy,
                               const std::shared_ptr<const Game::EnemyData>& data) {
    if (enemy.LastProgress() <= 0.f) enemy.Init(data, {});
}

inline double Seconds(Clock::time_point since) {
    return std::chrono::duration<double>(Clock::now() - since).count();
}

inline void CarveEnemy(benchmark::State& state, std::shared_ptr<const Game::EnemyData> data) {
    const auto hits = HitHistory(*data);
    std::vector<double> perHit, physics, decals;
    std::size_t vertices = 0;
    for (auto _ : state) {
        Game::Testing::EnemyScene scene;
        Game::EnemyController* enemy = scene.Spawn(data);
        static_cast<void>(scene.World().simulate(0.02f));
        static_cast<void>(scene.prediction->World().simulate(0.02f));
        double total = 0;
        for (const HitInput& hit : hits) {
            auto start = Clock::now();
            enemy->Hit(hit.family, hit.level, hit.contact);
            const double seconds = Seconds(start);
            perHit.push_back(seconds);
            total += seconds;

            start = Clock::now();
            static_cast<void>(scene.World().simulate(0.02f));
            static_cast<void>(scene.prediction->World().simulate(0.02f));
            physics.push_back(Seconds(start));

            start = Clock::now();
            for (Game::Digger* crater : enemy->Diggers()->object().getComponentsInChildren<Game::Digger>())
                crater->Projector()->Refresh();
            decals.push_back(Seconds(start));
            RebuildIfDestroyed(*enemy, data);
        }
        vertices = VertexCount(enemy->Body()->PolygonsDictionary());
        state.SetIterationTime(total);
    }
    Report(state, perHit, vertices);
    state.counters["physics_ms"] = bench::Summarise(physics).median * 1e3;
    state.counters["decals_ms"] = bench::Summarise(decals).median * 1e3;
}

// The body before each hit and the cut each hit made, as the hit path saw them.
struct RawInputs {
    std::vector<std::vector<engine::IntPath>> bodies;
    std::vector<engine::IntPath> cuts;
};

inline RawInputs RecordHits(const std::shared_ptr<const Game::EnemyData>& data) {
    RawInputs inputs;
    Game::Testing::EnemyScene scene;
    Game::EnemyController* enemy = scene.Spawn(data);
    for (const HitInput& hit : HitHistory(*data)) {
        std::vector<engine::IntPath> body;
        for (const auto& piece : enemy->Body()->PolygonsDictionary()) body.push_back(piece.contour);
        inputs.bodies.push_back(std::move(body));
        enemy->Hit(hit.family, hit.level, hit.contact);
        inputs.cuts.push_back(enemy->Body()->Generator().CutPath());
        RebuildIfDestroyed(*enemy, data);
    }
    return inputs;
}

inline void CarveEnemyRaw(benchmark::State& state, std::shared_ptr<const Game::EnemyData> data) {
    const RawInputs inputs = RecordHits(data);
    std::vector<double> perHit;
    std::vector<engine::Triangle> triangles;
    for (auto _ : state) {
        double total = 0;
        for (std::size_t i = 0; i < inputs.cuts.size(); ++i) {
            std::vector<const engine::IntPath*> subjects;
            for (const auto& outline : inputs.bodies[i]) subjects.push_back(&outline);
            const auto start = Clock::now();
            auto tree = engine::PolygonClipper::difference(subjects, inputs.cuts[i]);
            Game::PieceMap pieces;
            std::uint64_t ids = 0;
            if (tree) Game::PolygonTreeWalker::Walk(*tree, pieces, ids);
            for (const auto& piece : pieces) {
                if (piece.isHole) continue;
                std::vector<const engine::IntPath*> rings{&piece.contour};
                for (int hole : piece.holes) rings.push_back(&pieces[static_cast<std::size_t>(hole)].contour);
                engine::Triangulator::triangulate(rings, triangles);
                benchmark::DoNotOptimize(triangles.data());
            }
            const double seconds = Seconds(start);
            perHit.push_back(seconds);
            total += seconds;
        }
        state.SetIterationTime(total);
    }
    std::size_t vertices = 0;
    for (const auto& outline : inputs.bodies.back()) vertices += outline.size();
    Report(state, perHit, vertices);
}

inline void RegisterEnemy(const std::string& name, std::shared_ptr<const Game::EnemyData> data) {
    if (!data) return;
    benchmark::RegisterBenchmark(("CarveRaw/" + name).c_str(),
                                 [data](benchmark::State& s) { CarveEnemyRaw(s, data); })
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("Carve/" + name).c_str(),
                                 [data](benchmark::State& s) { CarveEnemy(s, data); })
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
}

}  // namespace enemy_bench

namespace enemy_bench {

// The synthetic 2000-vertex blob, with one spike at its first vertex: enemy data must let the texture
// estimate find, among vertices 1 to 50, one far enough from vertex 0, which a smooth ring that fine
// never has.
inline std::vector<glm::vec2> Spiked2000() {
    std::vector<glm::vec2> ring = Game::Testing::LargeBody(2000).outline;
    constexpr int kSide = 20;
    const glm::vec2 tip = ring[0] + glm::vec2(0.9f, 0.9f);
    const glm::vec2 up = ring[kSide], down = ring[ring.size() - kSide];
    ring[0] = tip;
    for (int i = 1; i < kSide; ++i) {
        const float t = static_cast<float>(i) / kSide;
        ring[static_cast<std::size_t>(i)] = tip + (up - tip) * t;
        ring[ring.size() - kSide + static_cast<std::size_t>(i)] = down + (tip - down) * t;
    }
    return ring;
}

}  // namespace enemy_bench

// Every authored enemy, and a synthetic 2000-vertex body made into enemy data the same way.
inline void RegisterEnemyHitBenchmarks() {
    if (const Game::GameDatabase* content = Game::Testing::ShippedContent()) {
        for (const auto& [name, data] : content->Enemies()) enemy_bench::RegisterEnemy(name, data);
    }
    enemy_bench::RegisterEnemy("Synthetic2000", Game::Testing::MakeEnemyData(enemy_bench::Spiked2000()));
}
