#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/io/JsonObjectWriter.h"

namespace app {

// What one run did and how fast, written as JSON at exit for scripts and CI to compare runs. Timings
// are kept per frame (four doubles each, a few MB for an hour at 60 fps) so percentiles are exact.
class RunReport {
  public:
    // Milliseconds spent in each phase of one frame; total is the whole frame's work (input, engine,
    // render and present), without the wait that paces a windowed run to its target frame rate.
    struct FrameSample {
        double update = 0;
        double physics = 0;
        double render = 0;
        double total = 0;
    };

    struct Summary {
        double mean = 0;
        double p50 = 0;
        double p99 = 0;
        double max = 0;
    };

    // Writes a subsystem's own keys into the top-level object. Called when the report is written, so
    // it reports the state at exit rather than when it was registered.
    using Extension = std::function<void(engine::JsonObjectWriter& root)>;

    void AddFrame(const FrameSample& sample);
    void SetGameSeconds(double seconds) { _gameSeconds = seconds; }

    // Extensions run in registration order after the built-in keys. Each must write keys of its own:
    // writing a key twice is a programming error.
    void Extend(Extension extension);

    std::size_t Frames() const { return _samples.size(); }
    double GameSeconds() const { return _gameSeconds; }
    Summary Summarise(double FrameSample::*phase) const;

    // Nearest-rank percentiles: p99 of 100 samples is the 99th smallest, never an interpolated value
    // that no frame took. All zeros for no samples.
    static Summary Summarise(std::vector<double> samples);

    // Resident set high-water mark of this process so far.
    static double PeakRssMb();

    std::string ToJson() const;
    // Logs and returns false when the file cannot be written.
    bool Write(const std::string& path) const;

  private:
    std::vector<FrameSample> _samples;
    double _gameSeconds = 0;
    std::vector<Extension> _extensions;
};

}  // namespace app
