#pragma once

#include <glm/vec3.hpp>
#include <memory>
#include <string_view>
#include <vector>

#include "audio/AudioEnums.h"
#include "engine/core/Ref.h"

namespace engine {
class Object;
}

namespace BrannicTools::AudioManager {

class AudioChannel;
class AudioData;
class AudioLibrary;
class AudioObject;

// The static audio service: a pool of reusable players and the named channels they belong to. Initialize()
// rebuilds both (the game does it whenever its scene starts); sounds are played with Play(data) and friends,
// which pick a free player (growing the pool when all are busy) and return it.
class AudioManager {
  public:
    using Tags = AudioEnums::AudioChannelTags;
    using DataPtr = std::shared_ptr<AudioData>;

    static void Initialize();

    static AudioObject* Play(const DataPtr& data);
    static AudioObject* Play(const DataPtr& data, float volume, float pitch, const glm::vec3& position);
    static AudioObject* PlayWithCustomVolume(const DataPtr& data, float volume);
    static AudioObject* PlayWithCustomPitch(const DataPtr& data, float pitch);
    static AudioObject* PlayAtPosition(const DataPtr& data, const glm::vec3& position);
    static AudioObject* PlayAtPosition(const DataPtr& data, float volume, float pitch,
                                       const glm::vec3& position);
    static AudioObject* PlayAtPositionWithCustomVolume(const DataPtr& data, float volume,
                                                       const glm::vec3& position);
    static AudioObject* PlayAtPositionWithCustomPitch(const DataPtr& data, float pitch,
                                                      const glm::vec3& position);

    // Stops every pooled player that is playing exactly this data.
    static void Stop(const DataPtr& data);
    static bool IsMuted() { return _isMuted; }
    static void MuteAll(bool muted);
    static void ToggleMuteAll();
    // Ignored while everything is muted, so a per-tag switch cannot unmute what the global switch muted.
    static void MuteChannelsByTag(bool muted, Tags tag);
    static bool TryGetChannelFromName(std::string_view name, std::shared_ptr<AudioChannel>& channel);
    static std::vector<std::shared_ptr<AudioChannel>> GetChannelsByTag(Tags tag);
    static const std::vector<std::shared_ptr<AudioChannel>>& Channels() { return _channels; }

    // Registers a player with the channel of its data (and removes it again).
    static void Add(AudioObject* audioObject);
    static void Remove(AudioObject* audioObject);

    // The current pool, oldest first (destroyed players read as null).
    static const std::vector<engine::Ref<AudioObject>>& Pool() { return _audioPool; }
    // Replaces the channel library instead of loading it from the data assets (tools and tests); nullptr
    // makes the next Initialize load it again.
    static void SetLibrary(std::shared_ptr<const AudioLibrary> library);

  private:
    static AudioObject* GetAvailableObject();
    static AudioObject* CreatePoolObject(const std::string& name);
    static engine::Object* PoolContainer();

    static inline bool _isMuted = false;
    static inline std::vector<std::shared_ptr<AudioChannel>> _channels;
    static inline std::vector<engine::Ref<AudioObject>> _audioPool;
    static inline engine::Ref<engine::Object> _poolContainer;
    static inline std::shared_ptr<const AudioLibrary> _library;
};

}  // namespace BrannicTools::AudioManager
