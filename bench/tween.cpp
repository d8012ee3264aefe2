// Per-frame cost of the tween manager with many live tweens, and of the easing and curve evaluation
// underneath. A busy screen runs a few hundred tweens at once (counters, pops, shakes, fills).
//   TweenUpdate/<n>           n looping float tweens advanced one frame
//   SequenceUpdate/<n>        n looping three-part sequences advanced one frame
//   ShakeUpdate/<n>           n looping vector shakes advanced one frame
//   EaseAll                   one evaluation of every Penner ease
//   CurveEvaluate/<keys>      one evaluation of a curve with that many keys
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenManager.h"

namespace {

using namespace engine;

constexpr float kFrame = 1.0f / 60.0f;

void TweenUpdate(benchmark::State& state) {
    TweenManager tweens;
    std::vector<float> values(static_cast<size_t>(state.range(0)), 0.0f);
    for (float& v : values) tweens.to(&v, 1.0f, 1.0f).setLoops(-1, LoopType::Yoyo).setEase(Ease::InOutCubic);
    for (auto _ : state) {
        tweens.update(kFrame, kFrame);
        benchmark::DoNotOptimize(values.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(TweenUpdate)->Arg(100)->Arg(1000)->Arg(10000);

void SequenceUpdate(benchmark::State& state) {
    TweenManager tweens;
    std::vector<glm::vec3> values(static_cast<size_t>(state.range(0)), glm::vec3(0.0f));
    for (glm::vec3& v : values) {
        tweens.sequence()
            .append(tweens.to(&v, glm::vec3(1.0f), 0.3f))
            .join(tweens.to(&v.x, 2.0f, 0.2f))
            .appendInterval(0.1f)
            .append(tweens.to(&v, glm::vec3(0.0f), 0.3f))
            .setLoops(-1);
    }
    for (auto _ : state) {
        tweens.update(kFrame, kFrame);
        benchmark::DoNotOptimize(values.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(SequenceUpdate)->Arg(100)->Arg(1000);

void ShakeUpdate(benchmark::State& state) {
    TweenManager tweens;
    std::mt19937_64 random(1);
    std::vector<glm::vec3> values(static_cast<size_t>(state.range(0)), glm::vec3(0.0f));
    for (glm::vec3& v : values) {
        tweens
            .shake([&v] { return v; }, [&v](glm::vec3 x) { v = x; }, 1.0f, glm::vec3(5.0f), random, 20, 50.0f,
                   false)
            .setLoops(-1);
    }
    for (auto _ : state) {
        tweens.update(kFrame, kFrame);
        benchmark::DoNotOptimize(values.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(ShakeUpdate)->Arg(100)->Arg(1000);

void EaseAll(benchmark::State& state) {
    float t = 0.37f;
    for (auto _ : state) {
        for (int e = 0; e < kEaseCount; ++e)
            benchmark::DoNotOptimize(evaluateEase(static_cast<engine::Ease>(e), t));
        t = t > 0.9f ? 0.1f : t + 0.013f;
    }
    state.SetItemsProcessed(state.iterations() * kEaseCount);
}
BENCHMARK(EaseAll);

void CurveEvaluate(benchmark::State& state) {
    AnimationCurve curve;
    const int keys = static_cast<int>(state.range(0));
    for (int i = 0; i < keys; ++i) {
        curve.addKey(Keyframe{static_cast<float>(i), static_cast<float>(i % 3), 0.5f, -0.5f});
    }
    float t = 0.0f;
    const float end = static_cast<float>(keys - 1);
    for (auto _ : state) {
        benchmark::DoNotOptimize(curve.evaluate(t));
        t = t > end ? 0.0f : t + 0.37f;
    }
}
BENCHMARK(CurveEvaluate)->Arg(2)->Arg(16)->Arg(256);

}  // namespace

BENCHMARK_MAIN();
