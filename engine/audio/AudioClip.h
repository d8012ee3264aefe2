#pragma once

#include <cstddef>
#include <future>
#include <string>
#include <vector>

namespace engine {

// A sound held in memory as mono float PCM in [-1, 1]. Clips are immutable once built and shared through
// std::shared_ptr<const AudioClip>, so the same clip can be referenced by many sources and by the device
// while a voice plays it. The device converts clips to its own format on demand, which keeps clips usable
// (and testable) without any sound hardware.
//
// A clip can also be handed out before its samples exist (they are being synthesised on another thread,
// see ClipSynthesizer): reading them then waits until they are there.
class AudioClip {
  public:
    AudioClip(std::string name, int sampleRate, std::vector<float> samples);
    AudioClip(std::string name, int sampleRate, std::shared_future<std::vector<float>> pending);

    const std::string& name() const { return name_; }
    int sampleRate() const { return sampleRate_; }
    // Whether samples() answers without waiting.
    bool ready() const;
    const std::vector<float>& samples() const { return pending_.valid() ? pending_.get() : samples_; }
    std::size_t frameCount() const { return samples().size(); }
    // Length in seconds at pitch 1.
    double duration() const;
    // Largest absolute sample value; 0 for a silent or empty clip.
    float peak() const;
    // Root mean square of the whole clip.
    float rms() const;

  private:
    std::string name_;
    int sampleRate_;
    std::vector<float> samples_;
    std::shared_future<std::vector<float>> pending_;
};

}  // namespace engine
