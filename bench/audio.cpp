// Start-up and playback costs of the synthesised audio.
//   StockBank          rendering every stock sound, as the game does once at start-up
//   Recipe/<name>      one clip of each kind, to see which recipe dominates
//   PitchedCopy        resampling a 1 s explosion into a mixer chunk (the first play at a new pitch)
//   SimulatedPlay      one play through the simulated device with a busy pool of voices
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/MixChunkCache.h"
#include "engine/audio/MixerLibrary.h"
#include "engine/audio/SoundBank.h"
#include "game/sounds/EffectRecipes.h"
#include "game/sounds/ExplosionRecipes.h"
#include "game/sounds/MusicRecipes.h"
#include "game/sounds/StockSounds.h"

namespace {

using namespace engine;
using namespace Game::Sounds;

void StockBank(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(Game::Sounds::StockSounds::Create());
}
BENCHMARK(StockBank)->Unit(benchmark::kMillisecond);

void RecipeTheme(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(MusicRecipes::theme("theme"));
}
BENCHMARK(RecipeTheme)->Name("Recipe/theme")->Unit(benchmark::kMillisecond);

void RecipeEnemy(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(ExplosionRecipes::enemy("enemy_explosion"));
}
BENCHMARK(RecipeEnemy)->Name("Recipe/enemy_explosion")->Unit(benchmark::kMillisecond);

void RecipeSpectral3(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(ExplosionRecipes::element("explosion_spectral_3", "spectral", 3));
}
BENCHMARK(RecipeSpectral3)->Name("Recipe/explosion_spectral_3")->Unit(benchmark::kMillisecond);

void RecipeImpact(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(EffectRecipes::impact("impact", 0));
}
BENCHMARK(RecipeImpact)->Name("Recipe/impact")->Unit(benchmark::kMillisecond);

void PitchedCopy(benchmark::State& state) {
    const auto clip = ExplosionRecipes::element("explosion_fire_2", "fire", 2);
    const auto nothingPlays = [](const Mix_Chunk*) { return false; };
    std::string error;
    const auto mixer = MixerLibrary::load(error);
    if (!mixer) {
        state.SkipWithError(error.c_str());
        return;
    }
    for (auto _ : state) {
        MixChunkCache cache(44100, 2, 64u << 20, mixer->freeChunk);
        benchmark::DoNotOptimize(cache.get(clip, 1.07f, nothingPlays));
    }
}
BENCHMARK(PitchedCopy)->Unit(benchmark::kMicrosecond);

void SimulatedPlay(benchmark::State& state) {
    AudioDevice::Options options;
    options.enabled = false;
    AudioDevice device(options);
    const auto clip = std::make_shared<const AudioClip>("c", 1000, std::vector<float>(1000, 0.1f));
    for (int i = 0; i < 24; ++i) device.play(clip, {1.0f, 1.0f, true});
    for (auto _ : state) {
        const AudioVoice v = device.play(clip, {});
        device.stop(v);
    }
}
BENCHMARK(SimulatedPlay)->Unit(benchmark::kNanosecond);

}  // namespace

BENCHMARK_MAIN();
