#include "engine/audio/AudioClip.h"

#include <cassert>
#include <cmath>
#include <utility>

namespace engine {

AudioClip::AudioClip(std::string name, int sampleRate, std::vector<float> samples)
    : name_(std::move(name)), sampleRate_(sampleRate), samples_(std::move(samples)) {
    assert(sampleRate_ > 0);
}

double AudioClip::duration() const {
    return static_cast<double>(samples_.size()) / sampleRate_;
}

float AudioClip::peak() const {
    float result = 0.0f;
    for (float s : samples_) result = std::max(result, std::fabs(s));
    return result;
}

float AudioClip::rms() const {
    if (samples_.empty()) return 0.0f;
    double sum = 0.0;
    for (float s : samples_) sum += static_cast<double>(s) * s;
    return static_cast<float>(std::sqrt(sum / samples_.size()));
}

}  // namespace engine
