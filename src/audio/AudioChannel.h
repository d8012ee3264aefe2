#pragma once

#include <string>
#include <vector>

#include "audio/AudioEnums.h"
#include "engine/core/Ref.h"

namespace BrannicTools::AudioManager {

class AudioObject;

// A named group of players that is muted and re-volumed together. Players register while they are active;
// the channel holds weak references, so a destroyed player simply drops out.
class AudioChannel {
  public:
    AudioChannel(std::string name, AudioEnums::AudioChannelTags tag, float volume);

    const std::string& Name() const { return _name; }
    AudioEnums::AudioChannelTags Tag() const { return _tag; }
    float Volume() const { return _volume; }
    bool IsMuted() const { return _isMuted; }

    // Keeps each player once.
    void Add(AudioObject* audioObject);
    void Remove(AudioObject* audioObject);
    bool Contains(const AudioObject* audioObject) const;
    std::size_t Count() const;

    // Sets the volume and recomputes it on every registered player that is playing (from its sound's own
    // volume: a custom play volume is not kept).
    void SetVolume(float factor);
    void Mute(bool value);

  private:
    std::string _name;
    AudioEnums::AudioChannelTags _tag;
    float _volume;
    bool _isMuted = false;
    std::vector<engine::Ref<AudioObject>> _objects;
};

}  // namespace BrannicTools::AudioManager
