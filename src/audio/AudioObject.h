#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
}

namespace BrannicTools::AudioManager {

class AudioChannel;
class AudioData;

// The player on each pooled audio object: plays one AudioData through the object's AudioSource (added when
// missing) and belongs to the data's channel while active.
class AudioObject : public engine::Component {
  public:
    const std::shared_ptr<AudioData>& Data() const { return _data; }
    const std::string& ChannelId() const { return _channelId; }
    std::shared_ptr<AudioChannel> Channel() const { return _channel.lock(); }
    engine::AudioSource* Source();

    // Whether activation starts the sound at once (pooled players do not).
    void SetPlayOnEnable(bool play) { _playOnEnable = play; }

    // Takes data for the next play and applies its channel's mute state; absent data is refused (logged).
    void Setup(std::shared_ptr<AudioData> data);
    // Plays the next clip of the data at volume × VolumeMix × global volume × channel volume.
    void Play(float volume, float pitch);
    // Plays with the data's own volume and pitch.
    void Play();
    bool IsPlaying() const;
    void Stop();
    // Recomputes the source volume from the data's own volume.
    void UpdateVolume();
    void Mute(bool mute);

    void OnEnable() override;
    void OnDisable() override;

  private:
    void initialize();
    float channelVolume() const;

    std::shared_ptr<AudioData> _data;
    bool _playOnEnable = false;
    std::string _channelId;
    std::weak_ptr<AudioChannel> _channel;
    engine::Ref<engine::AudioSource> _source;
    bool _initialized = false;
};

}  // namespace BrannicTools::AudioManager
