// Start-up of the game beside the floor SDL sets, each a fresh process run to its end.
//   Startup/Game      `blobsiege --headless --frames 1` in a new data directory: start, one frame, quit
//   Startup/SdlFloor  this program again in its floor mode: SDL on its dummy video driver, a software
//                     renderer on a 540×960 surface, one clear and present, quit
// Reported time is wall-clock per process; compare Game with 4 × SdlFloor. The floor process also loads
// this program's own libraries (the benchmark library), so it is a little above SDL's bare cost.
// On a shared machine the load changes between the two benchmarks, so Startup/Game also runs the floor
// just before each game run (untimed) and reports that pairing: floor_ms, the median floor beside it, and
// x_floor, the median of game over floor per pair.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/SampleStats.h"

extern char** environ;

namespace {

constexpr const char* kFloorFlag = "--sdl-floor";

int SdlFloor() {
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!renderer) return 1;
    SDL_SetRenderDrawColor(renderer, 26, 20, 56, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    SDL_Quit();
    return 0;
}

std::filesystem::path OwnDirectory() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

// Runs the command to its end, quietly; its wall time in seconds, or a negative number when it failed.
double Run(const std::vector<std::string>& command) {
    std::vector<char*> argv;
    for (const std::string& a : command) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return -1.0;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1.0;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void Report(benchmark::State& state, double seconds, const char* what) {
    if (seconds < 0) {
        state.SkipWithError(what);
        return;
    }
    state.SetIterationTime(seconds);
}

void StartupGame(benchmark::State& state) {
    const std::string game = (OwnDirectory() / "blobsiege").string();
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    std::vector<double> floors, ratios;
    for (auto _ : state) {
        const double floor = Run({self, kFloorFlag});
        // A new player every time: no saves, so the run is the first start of a fresh install.
        char pattern[] = "/tmp/blobsiege_startup_XXXXXX";
        const char* dir = mkdtemp(pattern);
        if (!dir) {
            state.SkipWithError("no temporary directory");
            break;
        }
        const double seconds = Run({game, "--headless", "--frames", "1", "--data-dir", dir});
        Report(state, seconds, "the game failed to run");
        std::filesystem::remove_all(dir);
        if (floor > 0 && seconds > 0) {
            floors.push_back(floor);
            ratios.push_back(seconds / floor);
        }
    }
    state.counters["floor_ms"] = bench::Summarise(floors).median * 1e3;
    state.counters["x_floor"] = bench::Summarise(ratios).median;
}
BENCHMARK(StartupGame)->Name("Startup/Game")->UseManualTime()->Unit(benchmark::kMillisecond);

void StartupSdlFloor(benchmark::State& state) {
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    for (auto _ : state) Report(state, Run({self, kFloorFlag}), "the floor process failed");
}
BENCHMARK(StartupSdlFloor)->Name("Startup/SdlFloor")->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], kFloorFlag) == 0) return SdlFloor();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
