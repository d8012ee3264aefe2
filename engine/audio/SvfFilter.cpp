/*
 * Turns cutoff and q into coefficients, then filters one sample at a time through two integrator
 * states. Retuning leaves those states alone, so the cutoff can move mid-signal, but set must run
 * before process: the initial zero coefficients silence low and band pass.
 */
#include "engine/audio/SvfFilter.h"

#include <algorithm>
#include <cmath>

namespace engine {

void SvfFilter::set(float cutoffHz, float q) {
    // Keep the cutoff below Nyquist; tan() explodes at it.
    const float cutoff = std::clamp(cutoffHz, 10.0f, sampleRate_ * 0.45f);
    g_ = std::tan(3.14159265f * cutoff / sampleRate_);
    // The floor caps the damping at 10 and avoids dividing by zero.
    k_ = 1.0f / std::max(q, 0.1f);
    a1_ = 1.0f / (1.0f + g_ * (g_ + k_));
    a2_ = g_ * a1_;
    a3_ = g_ * a2_;
}

float SvfFilter::process(float x) {
    const float v3 = x - ic2_;
    const float v1 = a1_ * ic1_ + a2_ * v3;
    const float v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
    ic1_ = 2.0f * v1 - ic1_;
    ic2_ = 2.0f * v2 - ic2_;
    switch (mode_) {
        case Mode::LowPass:
            return v2;
        case Mode::BandPass:
            return v1;
        case Mode::HighPass:
            return x - k_ * v1 - v2;
    }
    return v2;
}

}  // namespace engine
