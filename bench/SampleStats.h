#pragma once

// Summaries of timed samples for the benchmarks' counters: each benchmark times its own unit (a crater, a
// prediction, a hit) inside the loop and reports the spread, since one slow case is what a player feels.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace bench {

struct SampleStats {
    double mean = 0, median = 0, p90 = 0, max = 0;  // seconds
};

inline SampleStats Summarise(std::vector<double> seconds) {
    SampleStats s;
    if (seconds.empty()) return s;
    std::sort(seconds.begin(), seconds.end());
    for (double t : seconds) s.mean += t;
    s.mean /= static_cast<double>(seconds.size());
    s.median = seconds[seconds.size() / 2];
    s.p90 = seconds[seconds.size() * 9 / 10];
    s.max = seconds.back();
    return s;
}

// median_ms, mean_ms, p90_ms and max_ms of the samples.
inline void ReportMilliseconds(benchmark::State& state, const std::vector<double>& seconds) {
    const SampleStats s = Summarise(seconds);
    state.counters["median_ms"] = s.median * 1e3;
    state.counters["mean_ms"] = s.mean * 1e3;
    state.counters["p90_ms"] = s.p90 * 1e3;
    state.counters["max_ms"] = s.max * 1e3;
}

}  // namespace bench
