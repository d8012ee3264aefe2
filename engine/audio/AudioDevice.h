#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioPlayRecord.h"
#include "engine/audio/AudioPlayback.h"
#include "engine/audio/AudioVoice.h"

namespace engine {

class MixChunkCache;
class MixerLibrary;

// The sound output of the application: SDL audio plus the mixer, with a pool of channels that grows when
// every channel is busy. When no output can be opened (no device, a broken driver, audio switched off) the
// device keeps working as a simulation: voices run for their clip's length on a clock the owner advances, so
// the game behaves and tests observe playback exactly as with sound. Every playback is also appended to a
// bounded history.
//
// Owned by the application (not a global); the mixer is process-wide, so only one device at a time opens it
// and any further device simulates.
class AudioDevice {
  public:
    struct Options {
        // false never touches SDL audio: a pure simulation, deterministic for tests and headless runs.
        bool enabled = true;
        // SDL audio driver to ask for ("" lets SDL choose, honouring SDL_AUDIODRIVER).
        std::string driver;
        int frequency = 44100;
        int channels = 32;
        int bufferFrames = 1024;
        std::size_t historyLimit = 256;
        std::size_t cacheBudgetBytes = 64u << 20;
    };

    AudioDevice();
    explicit AudioDevice(Options options);
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    // True when sound really reaches an output (possibly SDL's dummy driver); false when simulated.
    bool hasOutput() const { return mixerOpen_; }
    // The SDL driver in use, or "simulated".
    const std::string& driverName() const { return driverName_; }
    int channelCount() const { return static_cast<int>(slots_.size()); }
    // Makes sure at least count channels exist, so a pool of sources never waits for a channel.
    void reserveChannels(int count);

    // Starts clip on a free channel (adding channels when all are busy). Returns an invalid voice for a
    // missing or empty clip.
    AudioVoice play(std::shared_ptr<const AudioClip> clip, const AudioPlayback& playback);
    void stop(AudioVoice voice);
    void stopAll();
    bool isPlaying(AudioVoice voice) const;
    // Changes the gain of a running voice (0 mutes it without stopping it).
    void setVolume(AudioVoice voice, float volume);
    // The gain last given to a running voice; 0 when stale.
    float volume(AudioVoice voice) const;
    // Seconds into the clip (clip time, so a voice at pitch 2 advances two seconds per second); 0 when stale.
    double position(AudioVoice voice) const;
    int playingCount() const;

    // Moves the device clock on. The simulation has no hardware to pace it, so it follows the time its owner
    // feeds it (the engine's unscaled frame time); with real output the clock only stamps the history.
    void advance(double seconds);
    double clock() const { return clock_; }

    const std::deque<AudioPlayRecord>& history() const { return history_; }
    void clearHistory() { history_.clear(); }

  private:
    struct Slot {
        std::uint64_t serial = 0;
        std::shared_ptr<const AudioClip> clip;
        const void* chunk = nullptr;
        double start = 0.0;
        double length = 0.0;  // seconds of output for one pass
        float pitch = 1.0f;
        float volume = 1.0f;
        bool loop = false;
        bool active = false;
    };

    void openMixer();
    void closeMixer();
    void resize(int count);
    bool slotPlaying(int channel) const;
    const Slot* find(AudioVoice voice) const;
    double now() const;
    void record(const AudioClip& clip, const AudioPlayback& playback);

    Options options_;
    bool mixerOpen_ = false;
    bool subsystemStarted_ = false;
    std::string driverName_ = "simulated";
    std::unique_ptr<MixerLibrary> mixer_;  // loaded at the first open
    std::unique_ptr<MixChunkCache> cache_;
    std::vector<Slot> slots_;
    std::uint64_t nextSerial_ = 1;
    double clock_ = 0.0;
    std::uint64_t openedAtCounter_ = 0;
    std::deque<AudioPlayRecord> history_;
};

}  // namespace engine
