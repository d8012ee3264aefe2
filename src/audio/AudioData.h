#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "audio/AudioEnums.h"
#include "audio/ChannelField.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Random.h"

namespace engine {
class JsonObjectReader;
class SoundBank;
}  // namespace engine

namespace BrannicTools::AudioManager {

// One sound as authored: its candidate clips and how one is picked, its channel, volume and pitch. Shared
// (std::shared_ptr) between the code that plays it and the players playing it; the clip-picking state lives
// here, so every play of the same sound continues the same sequence.
class AudioData {
  public:
    using Clip = std::shared_ptr<const engine::AudioClip>;

    explicit AudioData(std::string name = {});

    std::vector<Clip> AudioClips;
    AudioEnums::AudioShuffleModes ShuffleMode = AudioEnums::AudioShuffleModes::Order;
    ChannelField Channel;
    bool PlayOnAwake = false;
    bool Loop = false;
    float VolumeMix = 1.0f;
    float Volume = 1.0f;
    bool RandomizePitch = false;

    const std::string& name() const { return _name; }
    // The asset's name with spaces as "_".
    std::string ID() const;

    void SetPitch(float pitch) { _pitch = pitch; }
    void SetPitchRange(float minPitch, float maxPitch);

    // Resets the clip-picking state; done when the asset becomes active (construction, reading).
    void Init();
    // The next clip by ShuffleMode; nothing without clips.
    Clip GetClip();
    // Uniform in [_minPitch, _maxPitch] when RandomizePitch, else the fixed pitch.
    float GetPitch();

    // Reads the asset's JSON; clips are named and resolved through bank (unknown names are reported).
    void Read(engine::JsonObjectReader& reader, const engine::SoundBank& bank);
    // Loads the asset "<name>" from the data assets (data/audio/<name>.json), resolving clips in the engine's
    // sound bank. Nothing, logged, when the asset is missing or bad, or the services are not there.
    static std::shared_ptr<AudioData> Load(std::string_view name);

  private:
    engine::Random& random();

    std::string _name;
    float _pitch = 1.0f;
    float _minPitch = 1.0f;
    float _maxPitch = 1.0f;
    Clip _currentClip;
    std::size_t _currentClipIndex = 0;
    std::vector<Clip> _availableClips;
    Clip _previousClip;
    // Used only when no engine runs (tools); in the game the engine's seeded generator keeps runs repeatable.
    engine::Random _ownRandom;
};

}  // namespace BrannicTools::AudioManager
