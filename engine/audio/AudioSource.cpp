/*
 * Maps a component's settings and enable, disable and destroy callbacks onto one voice of the
 * AudioDevice, which is looked up in the engine's services on each use. The voice handle is the
 * only playback state: play replaces it, stop clears it, and the queries answer false or 0 without
 * it.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Engine.h"

namespace engine {

AudioSource::AudioSource(const AudioSource& other)
    : Cloneable<AudioSource>(other),
      clip_(other.clip_),
      volume_(other.volume_),
      pitch_(other.pitch_),
      loop_(other.loop_),
      mute_(other.mute_),
      playOnAwake_(other.playOnAwake_) {}

AudioDevice* AudioSource::device() const {
    return engine().services().get<AudioDevice>();
}

void AudioSource::setVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    applyVolume();
}

void AudioSource::setMute(bool mute) {
    mute_ = mute;
    applyVolume();
}

void AudioSource::applyVolume() {
    if (!voice_.valid()) return;
    if (AudioDevice* d = device()) d->setVolume(voice_, mute_ ? 0.0f : volume_);
}

void AudioSource::play() {
    AudioDevice* d = device();
    if (!d) return;
    d->stop(voice_);
    // Muting passes gain 0 and leaves volume_ untouched, so unmuting can restore it.
    voice_ = d->play(clip_, AudioPlayback{mute_ ? 0.0f : volume_, pitch_, loop_});
}

void AudioSource::stop() {
    if (!voice_.valid()) return;
    if (AudioDevice* d = device()) d->stop(voice_);
    // With the handle cleared, a second stop returns early, as when OnDestroy follows OnDisable.
    voice_ = {};
}

bool AudioSource::isPlaying() const {
    const AudioDevice* d = voice_.valid() ? device() : nullptr;
    return d && d->isPlaying(voice_);
}

double AudioSource::time() const {
    const AudioDevice* d = voice_.valid() ? device() : nullptr;
    return d ? d->position(voice_) : 0.0;
}

void AudioSource::OnEnable() {
    if (playOnAwake_ && clip_) play();
}

void AudioSource::OnDisable() {
    stop();
}

void AudioSource::OnDestroy() {
    stop();
}

}  // namespace engine
