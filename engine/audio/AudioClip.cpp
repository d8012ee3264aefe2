/*
 * Builds clips either from finished samples or from a future, and measures their length and level
 * on request. The measurements read through samples(), so on a pending clip they block until the
 * samples arrive, and peak() and rms() scan the whole clip again on each call.
 */
#include "engine/audio/AudioClip.h"

#include <cassert>
#include <chrono>
#include <cmath>
#include <utility>

namespace engine {

AudioClip::AudioClip(std::string name, int sampleRate, std::vector<float> samples)
    : name_(std::move(name)), sampleRate_(sampleRate), samples_(std::move(samples)) {
    assert(sampleRate_ > 0);
}

AudioClip::AudioClip(std::string name, int sampleRate, std::shared_future<std::vector<float>> pending)
    : name_(std::move(name)), sampleRate_(sampleRate), pending_(std::move(pending)) {
    assert(sampleRate_ > 0);
    assert(pending_.valid());
}

bool AudioClip::ready() const {
    // The zero-second wait only polls the future, so this never blocks.
    return !pending_.valid() || pending_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

double AudioClip::duration() const {
    return static_cast<double>(samples().size()) / sampleRate_;
}

float AudioClip::peak() const {
    float result = 0.0f;
    for (float s : samples()) result = std::max(result, std::fabs(s));
    return result;
}

// Sums squares in double to limit rounding over long clips; samples 0.5 and -0.5 give 0.5.
float AudioClip::rms() const {
    const std::vector<float>& all = samples();
    if (all.empty()) return 0.0f;
    double sum = 0.0;
    for (float s : all) sum += static_cast<double>(s) * s;
    return static_cast<float>(std::sqrt(sum / all.size()));
}

}  // namespace engine
