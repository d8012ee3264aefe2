/*
 * Keeps weak references to players and passes volume and mute changes on to them. Destroyed
 * players may linger as empty references, so the methods test a reference before using it.
 */
#include "audio/AudioChannel.h"

#include <algorithm>
#include <utility>

#include "audio/AudioObject.h"

namespace BrannicTools::AudioManager {

AudioChannel::AudioChannel(std::string name, AudioEnums::AudioChannelTags tag, float volume)
    : _name(std::move(name)), _tag(tag), _volume(volume) {}

void AudioChannel::Add(AudioObject* audioObject) {
    if (!audioObject || Contains(audioObject)) return;
    _objects.emplace_back(audioObject);
}

void AudioChannel::Remove(AudioObject* audioObject) {
    // Also sweeps out references whose player is gone, whichever player was asked for.
    std::erase_if(_objects,
                  [audioObject](const engine::Ref<AudioObject>& o) { return !o || o == audioObject; });
}

bool AudioChannel::Contains(const AudioObject* audioObject) const {
    return std::any_of(_objects.begin(), _objects.end(),
                       [audioObject](const engine::Ref<AudioObject>& o) { return o.get() == audioObject; });
}

// Skips empty references, so the result can be smaller than the list.
std::size_t AudioChannel::Count() const {
    return static_cast<std::size_t>(std::count_if(_objects.begin(), _objects.end(),
                                                  [](const engine::Ref<AudioObject>& o) { return bool(o); }));
}

void AudioChannel::SetVolume(float factor) {
    // Stored before the loop, so a player that reads Volume() while updating gets the new factor.
    _volume = factor;
    for (const auto& o : _objects) {
        if (o && o->IsPlaying()) o->UpdateVolume();
    }
}

void AudioChannel::Mute(bool value) {
    _isMuted = value;
    for (const auto& o : _objects) {
        // Reaches idle players as well, unlike SetVolume.
        if (o) o->Mute(value);
    }
}

}  // namespace BrannicTools::AudioManager
