#pragma once

namespace engine {

// State-variable filter (trapezoidal form): stable under per-sample cutoff changes, which the sweeps of
// whooshes and wahs need, and gives low, band and high pass from one state.
class SvfFilter {
  public:
    enum class Mode { LowPass, BandPass, HighPass };

    SvfFilter(Mode mode, int sampleRate) : mode_(mode), sampleRate_(static_cast<float>(sampleRate)) {}

    // q around 0.7 is flat; higher values ring at the cutoff.
    void set(float cutoffHz, float q);
    float process(float x);

  private:
    Mode mode_;
    float sampleRate_;
    float g_ = 0.0f, k_ = 1.4f, a1_ = 0.0f, a2_ = 0.0f, a3_ = 0.0f;
    float ic1_ = 0.0f, ic2_ = 0.0f;
};

}  // namespace engine
