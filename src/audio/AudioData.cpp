/*
 * Loads an authored sound from JSON and then chooses, play by play, which clip and pitch it uses.
 * Load reads the text and hands it to Read, which resolves clip names through the sound bank and
 * ends with Init to rebuild the picking state. GetClip advances that state, so asking for a clip
 * changes what the next caller gets. Random choices draw from the running engine's generator, or
 * from the object's own when there is no engine.
 */
#include "audio/AudioData.h"

#include <algorithm>
#include <utility>

#include "engine/audio/SoundBank.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/io/JsonReader.h"
#include "engine/io/Resources.h"

namespace BrannicTools::AudioManager {

using Modes = AudioEnums::AudioShuffleModes;

AudioData::AudioData(std::string name) : _name(std::move(name)) {
    Init();
}

std::string AudioData::ID() const {
    std::string id = _name;
    // Case is kept, unlike in channel identifiers: "Door Slam" becomes "Door_Slam".
    std::replace(id.begin(), id.end(), ' ', '_');
    return id;
}

void AudioData::SetPitchRange(float minPitch, float maxPitch) {
    _minPitch = minPitch;
    _maxPitch = maxPitch;
}

void AudioData::Init() {
    _currentClip = nullptr;
    _currentClipIndex = 0;
    // A working copy that GetClip takes clips out of, leaving AudioClips whole.
    _availableClips = AudioClips;
    _previousClip = nullptr;
}

engine::Random& AudioData::random() {
    // Looked up on each call, so an asset made before the engine runs uses the engine's generator
    // once there is one.
    engine::Engine* engine = engine::Engine::currentOrNull();
    return engine ? engine->random() : _ownRandom;
}

AudioData::Clip AudioData::GetClip() {
    if (AudioClips.empty()) return nullptr;
    // With one clip there is nothing to choose, so the shuffle state and the generator stay
    // untouched.
    if (AudioClips.size() == 1) return _currentClip = AudioClips.front();
    switch (ShuffleMode) {
        case Modes::Order:
            // AudioClips is public and may have shrunk since the last call, so the saved index is
            // checked before use.
            if (_currentClipIndex >= AudioClips.size()) _currentClipIndex = 0;
            _currentClip = AudioClips[_currentClipIndex];
            // With three clips the index runs 0, 1, 2, 0.
            _currentClipIndex = (_currentClipIndex + 1) % AudioClips.size();
            break;
        case Modes::Random:
            _currentClip =
                AudioClips[static_cast<std::size_t>(random().range(0, static_cast<int>(AudioClips.size())))];
            break;
        case Modes::RandomWithoutRepetitions: {
            // Clips added after Init (or a state built for another list) restart the rotation.
            if (_availableClips.empty()) Init();
            const auto index =
                static_cast<std::size_t>(random().range(0, static_cast<int>(_availableClips.size())));
            // With clips A, B and C, picking B leaves A and C; picking C next leaves A and puts B
            // back, so the third pick is A or B.
            Clip picked = _availableClips[index];
            _availableClips.erase(_availableClips.begin() + static_cast<std::ptrdiff_t>(index));
            // The previous clip may come back only after this one, so no clip plays twice in a row.
            if (_previousClip) _availableClips.push_back(_previousClip);
            _previousClip = picked;
            _currentClip = picked;
            break;
        }
    }
    return _currentClip;
}

float AudioData::GetPitch() {
    return RandomizePitch ? random().range(_minPitch, _maxPitch) : _pitch;
}

void AudioData::Read(engine::JsonObjectReader& reader, const engine::SoundBank& bank) {
    std::vector<std::string> clipNames;
    if (reader.read("AudioClips", clipNames)) {
        AudioClips.clear();
        for (const std::string& clipName : clipNames) {
            if (Clip clip = bank.get(clipName)) {
                AudioClips.push_back(std::move(clip));
            } else {
                reader.fail("AudioClips", "unknown sound '" + clipName + "'");
            }
        }
    }
    reader.read("ShuffleMode", ShuffleMode, Modes::Order, Modes::RandomWithoutRepetitions);
    std::string channel;
    if (reader.read("Channel", channel)) Channel.SetId(channel);
    reader.read("PlayOnAwake", PlayOnAwake);
    reader.read("Loop", Loop);
    reader.read("VolumeMix", VolumeMix);
    reader.read("Volume", Volume);
    reader.read("RandomizePitch", RandomizePitch);
    reader.read("_pitch", _pitch);
    reader.read("_minPitch", _minPitch);
    reader.read("_maxPitch", _maxPitch);
    // The constructor ran Init on an empty clip list, so the working copy has to be rebuilt from
    // the clips just read.
    Init();
}

std::shared_ptr<AudioData> AudioData::Load(std::string_view name) {
    engine::Engine* engine = engine::Engine::currentOrNull();
    const engine::Resources* resources = engine ? engine->services().get<engine::Resources>() : nullptr;
    const engine::SoundBank* bank = engine ? engine->services().get<engine::SoundBank>() : nullptr;
    if (!resources || !bank) {
        engine::Log::error("[AudioManager] No resources or sound bank to load AudioData " +
                           std::string(name));
        return nullptr;
    }
    const std::string file = "data/audio/" + std::string(name) + ".json";
    const auto text = resources->readText(file);
    if (!text) {
        engine::Log::error("[AudioManager] Can't find AudioData " + std::string(name));
        return nullptr;
    }
    engine::JsonReader reader(file);
    auto data = std::make_shared<AudioData>(std::string(name));
    if (reader.parse(*text)) {
        auto root = reader.root();
        data->Read(root, *bank);
    }
    // Errors from parsing and from reading the fields are both caught here, so a half-read asset
    // is dropped instead of returned.
    if (!reader.ok()) {
        engine::Log::error(reader.errorText());
        return nullptr;
    }
    return data;
}

}  // namespace BrannicTools::AudioManager
