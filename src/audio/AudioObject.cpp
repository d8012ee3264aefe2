/*
 * Plays one AudioData on the object's audio source and keeps volume and mute in line with the
 * data's channel. Setup stores the data and looks up the channel; Play then takes the next clip,
 * applies the settings and starts the source. Setup and initialize call each other, with
 * _initialized deciding which one does the work. The channel is held weakly, so a player does not
 * keep a replaced channel alive.
 */
#include "audio/AudioObject.h"

#include <utility>

#include "audio/AudioChannel.h"
#include "audio/AudioData.h"
#include "audio/AudioManager.h"
#include "audio/AudioSettings.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"

namespace BrannicTools::AudioManager {

void AudioObject::initialize() {
    if (_initialized && _source) return;
    // Set before Setup is called below: Setup calls initialize while this is false, so setting it
    // later would make the two recurse without end.
    _initialized = true;
    _source = object().getOrAddComponent<engine::AudioSource>();
    if (_data) Setup(_data);
}

engine::AudioSource* AudioObject::Source() {
    initialize();
    return _source.get();
}

void AudioObject::Setup(std::shared_ptr<AudioData> data) {
    if (!data) {
        engine::Log::error("[AudioManager] Trying to assign null AudioData to " + object().name() +
                           " AudioObject");
        return;
    }
    if (!_initialized) {
        _data = data;  // initialising sets up the data it already has
        initialize();
        return;
    }
    _data = std::move(data);
    _channelId = _data->Channel.Id();
    std::shared_ptr<AudioChannel> channel;
    if (AudioManager::TryGetChannelFromName(_channelId, channel)) {
        _channel = channel;
        if (_source) _source->setMute(channel->IsMuted());
    } else {
        _channel.reset();
    }
}

float AudioObject::channelVolume() const {
    const auto channel = _channel.lock();
    // Without a live channel the factor is 1, which leaves the volume product unchanged.
    return channel ? channel->Volume() : 1.0f;
}

void AudioObject::Play(float volume, float pitch) {
    if (!_data) {
        engine::Log::error("[AudioManager] there is no AudioData attached to \"" + object().name() +
                           "\" AudioObject. Can't play audio.");
        return;
    }
    engine::AudioSource* source = Source();
    if (!source) return;
    // GetClip moves the sequence on, so it is called just once per play.
    source->setClip(_data->GetClip());
    source->setPlayOnAwake(_data->PlayOnAwake);
    source->setLoop(_data->Loop);
    // For example, a mix of 0.5, volume 0.8, global volume 1 and channel volume 0.5 give 0.2.
    source->setVolume(_data->VolumeMix * volume * AudioSettings::CurrentGlobalVolume() * channelVolume());
    source->setPitch(pitch);
    source->play();
}

void AudioObject::Play() {
    if (!_data) {
        Play(1.0f, 1.0f);  // reports the missing data
        return;
    }
    Play(_data->Volume, _data->GetPitch());
}

bool AudioObject::IsPlaying() const {
    return _source && _source->isPlaying();
}

void AudioObject::Stop() {
    if (_source) _source->stop();
}

// Play works out the volume only when a sound starts, so a later change of global or channel
// volume reaches the source through this call.
void AudioObject::UpdateVolume() {
    if (!_data || !_source) return;
    _source->setVolume(_data->VolumeMix * _data->Volume * AudioSettings::CurrentGlobalVolume() *
                       channelVolume());
}

void AudioObject::Mute(bool mute) {
    if (engine::AudioSource* source = Source()) source->setMute(mute);
}

void AudioObject::OnEnable() {
    initialize();
    AudioManager::Add(this);
    std::shared_ptr<AudioChannel> channel;
    // The channel is looked up afresh, and its mute state is applied before Play can start a
    // sound.
    if (_data && AudioManager::TryGetChannelFromName(_data->Channel.Id(), channel)) Mute(channel->IsMuted());
    if (_playOnEnable) Play();
}

void AudioObject::OnDisable() {
    AudioManager::Remove(this);
}

}  // namespace BrannicTools::AudioManager
