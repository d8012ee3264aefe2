/*
 * Collects the timings of a run frame by frame and turns them into a JSON report at the end.
 * Samples are only stored while the run goes on; sorting and percentiles wait until ToJson asks
 * for a summary of each phase. Extensions add their keys to the same root object after the
 * built-in ones, and Write puts the result into a file.
 */
#include "app/RunReport.h"

#include <sys/resource.h>

#include <algorithm>
#include <cassert>
#include <cmath>
#include <numeric>

#include "engine/core/Log.h"
#include "engine/io/JsonWriter.h"
#include "engine/io/TextFile.h"

namespace app {
namespace {

// Smallest sample with at least fraction of all samples at or below it.
double NearestRank(const std::vector<double>& sorted, double fraction) {
    // With 10 samples, 0.50 gives rank 5 (index 4), and 0.99 gives 9.9, rounded up to rank 10, the
    // largest sample.
    const auto rank = static_cast<std::size_t>(std::ceil(fraction * static_cast<double>(sorted.size())));
    // Ranks count from 1, so the clamp keeps the index inside the vector. The vector must not be
    // empty, which Summarise checks first.
    return sorted[std::clamp<std::size_t>(rank, 1, sorted.size()) - 1];
}

}  // namespace

void RunReport::AddFrame(const FrameSample& sample) {
    _samples.push_back(sample);
}

void RunReport::Extend(Extension extension) {
    assert(extension);
    _extensions.push_back(std::move(extension));
}

// Takes its samples by value because it sorts them; the caller's order is untouched.
RunReport::Summary RunReport::Summarise(std::vector<double> samples) {
    if (samples.empty()) return {};
    std::sort(samples.begin(), samples.end());
    Summary summary;
    summary.mean = std::accumulate(samples.begin(), samples.end(), 0.0) / static_cast<double>(samples.size());
    summary.p50 = NearestRank(samples, 0.50);
    summary.p99 = NearestRank(samples, 0.99);
    summary.max = samples.back();
    return summary;
}

// The member pointer picks the phase, so one function serves all four. Each call copies and sorts
// one value per frame, which suits the end of a run and not every frame.
RunReport::Summary RunReport::Summarise(double FrameSample::*phase) const {
    std::vector<double> values;
    values.reserve(_samples.size());
    for (const auto& sample : _samples) values.push_back(sample.*phase);
    return Summarise(std::move(values));
}

double RunReport::PeakRssMb() {
    rusage usage{};
    // A failed query is reported as 0 and does not stop the report.
    if (getrusage(RUSAGE_SELF, &usage) != 0) return 0;
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // Linux reports kilobytes
}

std::string RunReport::ToJson() const {
    engine::JsonWriter writer;
    auto root = writer.root();
    root.write("frames", static_cast<std::int64_t>(_samples.size()));
    root.write("seconds", _gameSeconds);
    root.writeObject("frame_ms", [&](engine::JsonObjectWriter& frameMs) {
        const std::pair<const char*, double FrameSample::*> phases[] = {
            {"update", &FrameSample::update},
            {"physics", &FrameSample::physics},
            {"render", &FrameSample::render},
            {"total", &FrameSample::total},
        };
        for (const auto& [name, phase] : phases) {
            const Summary summary = Summarise(phase);
            frameMs.writeObject(name, [&](engine::JsonObjectWriter& o) {
                o.write("mean", summary.mean);
                o.write("p50", summary.p50);
                o.write("p99", summary.p99);
                o.write("max", summary.max);
            });
        }
    });
    root.write("peak_rss_mb", PeakRssMb());
    // Extensions run before the check below, so a key they fail to write is reported there too.
    for (const auto& extension : _extensions) extension(root);
    // A key that could not be written is left out; the rest of the report is still worth having.
    if (!writer.ok()) engine::Log::warning("[Report] incomplete run report: " + writer.errorText());
    return writer.dump();
}

bool RunReport::Write(const std::string& path) const {
    if (!engine::TextFile::write(path, ToJson() + "\n")) {
        engine::Log::error("[Report] cannot write the run report to " + path);
        return false;
    }
    return true;
}

}  // namespace app
