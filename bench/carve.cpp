// Carving cost per crater: every body is carved by a fixed, seeded history of craters.
//   Carve/<body>     the whole hit path: cut, keep, measure, mesh, collider paths made physics-safe
//   CarveRaw/<body>  clipping the whole body and triangulating every piece, on the same body states
//   CarveRebuild/<body> the hit path without reusing unchanged pieces, for comparison
// Reported time is for the whole history; median_ms, mean_ms, p90_ms and max_ms are per crater.
// The authored enemies, through the enemy's own hit path: see EnemyHitBenchmarks.h.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <vector>

#include "bench/EnemyHitBenchmarks.h"
#include "bench/SampleStats.h"
#include "engine/geometry/ChainPathSanitizer.h"
#include "engine/geometry/PolygonClipper.h"
#include "engine/geometry/Triangulator.h"
#include "game/enemy/ColliderPaths.h"
#include "game/enemy/MeshGenerator.h"
#include "game/enemy/PolygonTreeWalker.h"
#include "tests/game/enemy/SyntheticBodies.h"

namespace {

using Game::Testing::SyntheticBody;
using Clock = std::chrono::steady_clock;

// Report also uses this as its stride through the samples, so every timed run has to push exactly
// this many.
constexpr int kCraters = 60;
// CarveHistory and CarveRaw both draw their craters with this seed, which keeps their rows
// comparable for a given body.
constexpr std::uint32_t kHistorySeed = 60;

// perCrater holds seconds, one run's history after another in crater order; sorting it or dropping
// samples beforehand would break the search for first craters below.
void Report(benchmark::State& state, const std::vector<double>& perCrater, std::size_t vertices) {
    bench::ReportMilliseconds(state, perCrater);
    // The first crater of each run, on the body as authored (a history eats detail away).
    std::vector<double> first;
    // With 60 craters a run, indices 0, 60, 120 and so on are the first craters; three runs give
    // 180 samples and three entries here.
    for (std::size_t i = 0; i < perCrater.size(); i += kCraters) first.push_back(perCrater[i]);
    state.counters["first_ms"] = bench::Summarise(first).median * 1e3;
    state.counters["vertices"] = static_cast<double>(vertices);
}

// Holes are pieces of their own in the map, so their vertices are counted along with those of the
// outer contours.
std::size_t VertexCount(const Game::PieceMap& pieces) {
    std::size_t n = 0;
    for (const auto& piece : pieces) n += piece.contour.size();
    return n;
}

// What the hit path does after the cut: collider paths, of which only the changed ones are made safe
// for the physics engine again.
void RebuildCollider(Game::ColliderPaths& collider, const Game::MeshGenerator& generator) {
    collider.Generate(generator.PolygonsDictionary(), generator.KPrecision());
    const auto& paths = collider.Paths();
    for (std::size_t i = 0; i < paths.size(); ++i) {
        if (!collider.Changed()[i]) continue;
        // One index serves the paths, their changed flags and the pieces, so all three must keep
        // the same order.
        const bool hole = generator.PolygonsDictionary()[i].isHole;
        // The sanitized loop is not handed to a physics body; DoNotOptimize keeps its cost from
        // being optimized away.
        auto loop = engine::ChainPathSanitizer::sanitize(
            paths[i], hole ? engine::ChainPathSanitizer::Winding::Clockwise
                           : engine::ChainPathSanitizer::Winding::CounterClockwise);
        benchmark::DoNotOptimize(loop.data());
    }
}

void CarveHistory(benchmark::State& state, const SyntheticBody& body, bool reuse) {
    const auto craters = Game::Testing::CraterHistory(body, kCraters, kHistorySeed);
    std::vector<double> perCrater;
    std::size_t vertices = 0;
    for (auto _ : state) {
        // Generator and collider are made anew for each run, so every history starts from the
        // uncut body with nothing left from the run before.
        Game::MeshGenerator generator;
        generator.SetReuseUnchanged(reuse);
        Game::ColliderPaths collider;
        Game::Testing::InitBody(generator, body);
        // The uncut body is meshed and its collider built before the clock starts, so the first
        // crater is not charged for the initial build.
        generator.UpdateMesh();
        RebuildCollider(collider, generator);
        double total = 0;
        for (const auto& crater : craters) {
            const auto start = Clock::now();
            generator.AddCutPoints(crater);
            generator.UpdateMesh();
            RebuildCollider(collider, generator);
            // The clock is read before the sample is stored, so growth of the vector stays out of
            // the time.
            const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
            perCrater.push_back(seconds);
            total += seconds;
        }
        vertices = VertexCount(generator.PolygonsDictionary());
        // Only the summed crater times are reported, which leaves out the setup above; this works
        // together with UseManualTime at registration.
        state.SetIterationTime(total);
    }
    Report(state, perCrater, vertices);
}

// The bodies the history goes through, as outlines, so that the raw operations see the same inputs.
std::vector<std::vector<engine::IntPath>> BodyStates(const SyntheticBody& body,
                                                     const std::vector<engine::IntPath>& cuts) {
    Game::MeshGenerator generator;
    Game::Testing::InitBody(generator, body);
    generator.UpdateMesh();
    std::vector<std::vector<engine::IntPath>> states;
    for (const auto& cut : cuts) {
        // The snapshot is taken before the cut: states[0] is the uncut body and states[i] has cuts
        // 0 to i-1 in it, so states[i] pairs with cuts[i].
        std::vector<engine::IntPath> outlines;
        for (const auto& piece : generator.PolygonsDictionary()) outlines.push_back(piece.contour);
        states.push_back(std::move(outlines));
        std::vector<glm::vec2> points;
        // The cuts arrive as integer points, but AddCutPoints is fed world points, so each one is
        // converted back first.
        for (const auto& p : cut) points.push_back(glm::vec2(generator.IntPointToVector3(p)));
        generator.AddCutPoints(points);
        generator.UpdateMesh();
    }
    return states;
}

void CarveRaw(benchmark::State& state, const SyntheticBody& body) {
    // This generator never gets a body; it only turns crater points into integer ones.
    Game::MeshGenerator converter;
    std::vector<engine::IntPath> cuts;
    for (const auto& crater : Game::Testing::CraterHistory(body, kCraters, kHistorySeed)) {
        engine::IntPath cut;
        for (const glm::vec2& p : crater) cut.push_back(*converter.ToIntPoint(p));
        cuts.push_back(std::move(cut));
    }
    const auto states = BodyStates(body, cuts);
    std::vector<double> perCrater;
    std::vector<engine::Triangle> triangles;
    for (auto _ : state) {
        double total = 0;
        for (std::size_t i = 0; i < cuts.size(); ++i) {
            // The subjects point into states, which outlives the loop, and are gathered before the
            // clock starts, so no outline is copied and the list is not timed.
            std::vector<const engine::IntPath*> subjects;
            for (const auto& outline : states[i]) subjects.push_back(&outline);
            const auto start = Clock::now();
            auto tree = engine::PolygonClipper::difference(subjects, cuts[i]);
            Game::PieceMap pieces;
            std::uint64_t ids = 0;
            Game::PolygonTreeWalker::Walk(*tree, pieces, ids);
            for (const auto& piece : pieces) {
                // A hole is not triangulated by itself; it joins the rings of the piece that lists
                // it, after the outer contour.
                if (piece.isHole) continue;
                std::vector<const engine::IntPath*> rings{&piece.contour};
                for (int hole : piece.holes) rings.push_back(&pieces[static_cast<std::size_t>(hole)].contour);
                engine::Triangulator::triangulate(rings, triangles);
                benchmark::DoNotOptimize(triangles.data());
            }
            const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
            perCrater.push_back(seconds);
            total += seconds;
        }
        state.SetIterationTime(total);
    }
    std::size_t vertices = 0;
    // The last state is the body the final cut is made on, so this count comes before that cut,
    // while CarveHistory counts after it.
    for (const auto& outline : states.back()) vertices += outline.size();
    Report(state, perCrater, vertices);
}

}  // namespace

void RegisterCarveBenchmarks(const SyntheticBody& body) {
    // The lambdas capture the body by value because they run later, from RunSpecifiedBenchmarks,
    // when the temporaries passed in by main are gone.
    benchmark::RegisterBenchmark(("CarveRaw/" + body.name).c_str(),
                                 [body](benchmark::State& s) { CarveRaw(s, body); })
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("Carve/" + body.name).c_str(),
                                 [body](benchmark::State& s) { CarveHistory(s, body, true); })
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("CarveRebuild/" + body.name).c_str(),
                                 [body](benchmark::State& s) { CarveHistory(s, body, false); })
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
}

int main(int argc, char** argv) {
    RegisterCarveBenchmarks(Game::Testing::BlobbyStar(60, 5));
    RegisterCarveBenchmarks(Game::Testing::BlobbyStar(200, 7));
    RegisterCarveBenchmarks(Game::Testing::HoledBody());
    RegisterCarveBenchmarks(Game::Testing::LargeBody(2000));
    RegisterCarveBenchmarks(Game::Testing::LargeBody(4000));
    RegisterEnemyHitBenchmarks();
    benchmark::Initialize(&argc, argv);
    // Initialize has removed the flags it knows from argv, so anything left is a mistyped or
    // unknown option and ends the program before any run.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
