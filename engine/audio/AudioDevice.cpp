/*
 * Plays clips on numbered slots that pair with mixer channels when output could be opened, and
 * otherwise simulates playback by timing alone. play() picks or grows a slot and returns a voice
 * made of channel and serial; the other voice calls go through find(), which rejects a voice whose
 * slot has since been reused. Whether a slot still sounds is asked of the mixer, or worked out
 * from now(), which in simulation moves only through advance().
 */
#include "engine/audio/AudioDevice.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/audio/MixChunkCache.h"
#include "engine/audio/MixerLibrary.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// SDL_mixer has a single set of channels per process; a second open would silently share (and fight over)
// them.
bool gMixerTaken = false;

// Pitches outside this range are authoring mistakes; clamping keeps resampled copies a sane size.
constexpr float kMinPitch = 1.0f / 16.0f;
constexpr float kMaxPitch = 8.0f;

// Maps 0..1 onto the mixer's integer scale, clamping first: 0.5 becomes 64 of 128.
int toMixVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

AudioDevice::AudioDevice() : AudioDevice(Options{}) {}

// The mixer opens before the slots are made, so resize() can allocate real channels for them. At
// least one slot is needed because play() grows by doubling, and doubling zero gives zero.
AudioDevice::AudioDevice(Options options) : options_(std::move(options)) {
    if (options_.enabled) openMixer();
    resize(std::max(options_.channels, 1));
}

AudioDevice::~AudioDevice() {
    closeMixer();
}

// Each early return leaves mixerOpen_ false, which is what puts the rest of the class into
// simulation.
void AudioDevice::openMixer() {
    if (gMixerTaken) {
        Log::warning("Audio output already owned by another device; simulating sound");
        return;
    }
    if (!mixer_) {
        std::string error;
        mixer_ = MixerLibrary::load(error);
        if (!mixer_) {
            Log::warning("Cannot load the mixer (" + error + "); simulating sound");
            return;
        }
    }
    // SDL reads the driver hint when audio starts, so it is set only while the subsystem is not
    // yet running.
    if (!options_.driver.empty() && SDL_WasInit(SDL_INIT_AUDIO) == 0) {
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, options_.driver.c_str(), SDL_HINT_OVERRIDE);
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::warning(std::string("No audio (") + SDL_GetError() + "); simulating sound");
        return;
    }
    subsystemStarted_ = true;
    // No format changes allowed: SDL converts for the hardware, so chunks can always be built as 16-bit
    // stereo.
    if (mixer_->openAudioDevice(options_.frequency, AUDIO_S16SYS, 2, options_.bufferFrames, nullptr, 0) !=
        0) {
        Log::warning(std::string("Cannot open audio output (") + Mix_GetError() + "); simulating sound");
        // Balances the successful init above, so closeMixer() does not quit the subsystem a second
        // time.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        subsystemStarted_ = false;
        return;
    }
    int rate = 0;
    Uint16 format = 0;
    int channels = 0;
    // The cache is built for the rate and channel count the mixer reports, not for those
    // requested.
    mixer_->querySpec(&rate, &format, &channels);
    gMixerTaken = true;
    mixerOpen_ = true;
    const char* driver = SDL_GetCurrentAudioDriver();
    driverName_ = driver ? driver : "unknown";
    cache_ = std::make_unique<MixChunkCache>(rate, channels, options_.cacheBudgetBytes, mixer_->freeChunk);
    openedAtCounter_ = SDL_GetPerformanceCounter();
}

void AudioDevice::closeMixer() {
    if (mixerOpen_) {
        // Playback halts before the cache goes, since a sounding channel still reads its chunk,
        // and the mixer closes last.
        mixer_->haltChannel(-1);
        cache_.reset();
        mixer_->closeAudio();
        gMixerTaken = false;
        mixerOpen_ = false;
    }
    if (subsystemStarted_) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        subsystemStarted_ = false;
    }
}

// Ignores requests that would not grow the pool. With a mixer, slots_ follows the count it
// actually granted, which may be less than asked.
void AudioDevice::resize(int count) {
    if (count <= channelCount()) return;
    if (mixerOpen_) count = mixer_->allocateChannels(count);
    slots_.resize(static_cast<std::size_t>(count));
}

void AudioDevice::reserveChannels(int count) {
    resize(count);
}

double AudioDevice::now() const {
    if (!mixerOpen_) return clock_;
    return static_cast<double>(SDL_GetPerformanceCounter() - openedAtCounter_) /
           SDL_GetPerformanceFrequency();
}

bool AudioDevice::slotPlaying(int channel) const {
    const Slot& slot = slots_[static_cast<std::size_t>(channel)];
    if (!slot.active) return false;
    if (mixerOpen_) return mixer_->playing(channel) != 0;
    // In simulation a loop sounds until stopped, and a one-shot until its pitched length has
    // passed.
    return slot.loop || now() - slot.start < slot.length;
}

AudioVoice AudioDevice::play(std::shared_ptr<const AudioClip> clip, const AudioPlayback& playback) {
    if (!clip || clip->frameCount() == 0) return {};
    int channel = -1;
    for (int i = 0; i < channelCount() && channel < 0; ++i) {
        if (!slotPlaying(i)) channel = i;
    }
    // With 8 busy slots the pool grows to 16 and the new sound takes slot 8; if the growth was not
    // granted, the caller gets an empty voice.
    if (channel < 0) {
        channel = channelCount();
        resize(channelCount() * 2);
        if (channel >= channelCount()) return {};
    }
    Slot& slot = slots_[static_cast<std::size_t>(channel)];
    float pitch = std::clamp(playback.pitch, kMinPitch, kMaxPitch);

    const void* chunkKey = nullptr;
    if (mixerOpen_) {
        // Continues with the pitch of the cached copy, so the length and position below match what
        // is heard.
        pitch = MixChunkCache::pitchOf(MixChunkCache::bucketOf(pitch));
        // A finished or stopped slot keeps its old chunk pointer, so a match counts only while
        // that slot is playing.
        auto inUse = [this](const Mix_Chunk* chunk) {
            for (int i = 0; i < channelCount(); ++i) {
                if (slots_[static_cast<std::size_t>(i)].chunk == chunk && slotPlaying(i)) return true;
            }
            return false;
        };
        Mix_Chunk* chunk = cache_->get(clip, pitch, inUse);
        if (!chunk) return {};
        // Set before playback starts, so the sound does not begin at the level left by the
        // channel's previous one.
        mixer_->volume(channel, toMixVolume(playback.volume));
        if (mixer_->playChannelTimed(channel, chunk, playback.loop ? -1 : 0, -1) < 0) {
            Log::warning("Cannot play '" + clip->name() + "': " + Mix_GetError());
            return {};
        }
        chunkKey = chunk;
    }
    record(*clip, playback);
    // A fresh serial makes older voices on this channel fail in find().
    slot.serial = nextSerial_++;
    slot.chunk = chunkKey;
    slot.start = now();
    // Real seconds, not clip seconds: a 3 s clip at pitch 1.5 lasts 2 s.
    slot.length = clip->duration() / pitch;
    slot.pitch = pitch;
    slot.volume = std::clamp(playback.volume, 0.0f, 1.0f);
    slot.loop = playback.loop;
    slot.active = true;
    slot.clip = std::move(clip);
    return AudioVoice{channel, slot.serial};
}

// A sound that ran out by itself stays active here, so callers that need it audible also check
// slotPlaying().
const AudioDevice::Slot* AudioDevice::find(AudioVoice voice) const {
    if (!voice.valid() || voice.channel >= channelCount()) return nullptr;
    const Slot& slot = slots_[static_cast<std::size_t>(voice.channel)];
    return slot.active && slot.serial == voice.serial ? &slot : nullptr;
}

void AudioDevice::stop(AudioVoice voice) {
    if (!find(voice)) return;
    if (mixerOpen_) mixer_->haltChannel(voice.channel);
    Slot& slot = slots_[static_cast<std::size_t>(voice.channel)];
    slot.active = false;
    slot.clip.reset();
}

void AudioDevice::stopAll() {
    if (mixerOpen_) mixer_->haltChannel(-1);
    for (Slot& slot : slots_) {
        slot.active = false;
        slot.clip.reset();
    }
}

bool AudioDevice::isPlaying(AudioVoice voice) const {
    return find(voice) && slotPlaying(voice.channel);
}

void AudioDevice::setVolume(AudioVoice voice, float volume) {
    if (!find(voice)) return;
    slots_[static_cast<std::size_t>(voice.channel)].volume = std::clamp(volume, 0.0f, 1.0f);
    if (mixerOpen_) mixer_->volume(voice.channel, toMixVolume(volume));
}

float AudioDevice::volume(AudioVoice voice) const {
    const Slot* slot = find(voice);
    return slot && slotPlaying(voice.channel) ? slot->volume : 0.0f;
}

double AudioDevice::position(AudioVoice voice) const {
    const Slot* slot = find(voice);
    if (!slot || !slotPlaying(voice.channel)) return 0.0;
    const double elapsed = std::max(0.0, now() - slot->start);
    // Elapsed time scales by pitch: 0.75 s into a looping 1 s clip at pitch 2 gives 1.5, which
    // wraps to 0.5. The duration is never zero, as play() refuses empty clips.
    const double clipTime = elapsed * slot->pitch;
    const double duration = slot->clip->duration();
    return slot->loop ? std::fmod(clipTime, duration) : std::min(clipTime, duration);
}

int AudioDevice::playingCount() const {
    int count = 0;
    for (int i = 0; i < channelCount(); ++i) count += slotPlaying(i) ? 1 : 0;
    return count;
}

// Zero and negative steps are ignored, so the simulated clock cannot run backwards.
void AudioDevice::advance(double seconds) {
    if (seconds > 0.0) clock_ += seconds;
}

void AudioDevice::record(const AudioClip& clip, const AudioPlayback& playback) {
    // Must come first: with a limit of 0 the next line would pop from an empty history.
    if (options_.historyLimit == 0) return;
    if (history_.size() >= options_.historyLimit) history_.pop_front();
    // Keeps the volume and pitch as requested, before clamping, stamped with the advance() clock
    // even when a mixer is open.
    history_.push_back(AudioPlayRecord{clip.name(), playback.volume, playback.pitch, playback.loop, clock_});
}

}  // namespace engine
