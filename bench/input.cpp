// Cost of playing an --input script, which headless runs and committed replays depend on.
//   ScriptedInputPlay/<lines>   6,000 frames of a script of that many steps (one touch every few frames
//                               of a much longer play), applied frame by frame as the loop does
#include <benchmark/benchmark.h>

#include <string>

#include "engine/input/ScriptedInput.h"
#include "engine/input/TouchInput.h"

namespace {

using namespace engine;

constexpr int kFrames = 6000;

void ScriptedInputPlay(benchmark::State& state) {
    std::string text;
    const auto lines = state.range(0);
    for (std::int64_t i = 0; i < lines; ++i)
        text += std::to_string(1 + i / 3) +
                (i % 3 == 0   ? " down"
                 : i % 3 == 1 ? " move"
                              : " up") +
                " 0.5 0.5\n";
    std::string error;
    const auto parsed = ScriptedInput::parse(text, error);
    if (!parsed) {
        state.SkipWithError(error.c_str());
        return;
    }
    TouchInput input;
    input.setScreen(540, 960, 540, 960);
    for (auto _ : state) {
        ScriptedInput script = *parsed;
        for (int frame = 1; frame <= kFrames; ++frame) {
            script.apply(frame, input);
            input.beginFrame();
        }
        benchmark::DoNotOptimize(input.touchCount());
    }
}
BENCHMARK(ScriptedInputPlay)->Arg(1000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
