/*
 * Plays sounds through a pool of reusable players and keeps the channels that group them.
 * Initialize must run first, since it fills the pool and builds the channels from the library. The
 * Play variants fill in volume, pitch and position and end in the four-argument Play, which takes
 * an idle player, gives it the data, activates it and starts it. Players come back through Add and
 * Remove when they are enabled or disabled, to join or leave their channel. All state is static,
 * so it outlives a single scene.
 */
#include "audio/AudioManager.h"

#include <algorithm>
#include <cstdio>

#include "audio/AudioChannel.h"
#include "audio/AudioData.h"
#include "audio/AudioLibrary.h"
#include "audio/AudioObject.h"
#include "audio/AudioSettings.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/io/Resources.h"

namespace BrannicTools::AudioManager {
namespace {

constexpr const char* kPoolName = "AudioPool";
constexpr const char* kObjectPrefix = "AudioObjectPool_";

std::string twoDigits(int index) {
    char buffer[16];
    // Pads to at least two digits: 3 gives "03" and 120 gives "120".
    std::snprintf(buffer, sizeof buffer, "%02d", index);
    return buffer;
}

}  // namespace

engine::Object* AudioManager::PoolContainer() {
    // The reference reads as null once its object is destroyed, so a lost container is made again
    // on the next use.
    if (!_poolContainer) _poolContainer = engine::Engine::current().createObject(kPoolName);
    return _poolContainer.get();
}

AudioObject* AudioManager::CreatePoolObject(const std::string& name) {
    engine::Object* object = engine::Engine::current().createObject(name, PoolContainer());
    // Kept inactive until Play has given the player its data: enabling it calls Add, which ignores
    // a player without data. Activating it here would leave it outside its channel.
    object->setActive(false);
    object->addComponent<engine::AudioSource>();
    auto* player = object->addComponent<AudioObject>();
    _audioPool.emplace_back(player);
    return player;
}

void AudioManager::Initialize() {
    _channels.clear();
    _audioPool.clear();
    // A count of 0 works too: the first Play then creates a player through GetAvailableObject.
    const int count = AudioSettings::CurrentPoolCount();
    for (int i = 0; i < count; ++i) CreatePoolObject(kObjectPrefix + twoDigits(i));

    // The library is kept between calls, so it is loaded here only if none was loaded or set
    // before, or SetLibrary cleared it.
    if (!_library) {
        const auto* resources = engine::Engine::current().services().get<engine::Resources>();
        if (resources) _library = AudioLibrary::Load(*resources);
        if (!_library) engine::Log::error("[AudioManager] Can't find AudioLibrary asset in resources folder");
    }
    if (_library) {
        for (const AudioLibrary::ChannelItem& item : _library->ChannelItems) {
            _channels.push_back(std::make_shared<AudioChannel>(item.Id, item.Tag, item.StartVolume));
        }
    }
    // Sound may have been switched off before the channels were (re)built: the new ones keep it off, so a
    // rebuilt set never plays a note the player has silenced.
    if (_isMuted)
        for (const auto& channel : _channels) channel->Mute(true);
}

// The current channels stay as they are until the next Initialize builds new ones from this
// library.
void AudioManager::SetLibrary(std::shared_ptr<const AudioLibrary> library) {
    _library = std::move(library);
}

AudioObject* AudioManager::GetAvailableObject() {
    for (const auto& player : _audioPool) {
        if (player && !player->IsPlaying()) return player.get();
    }
    // The extra player joins the pool, so later sounds can reuse it once it is idle.
    return CreatePoolObject(std::string(kObjectPrefix) + "added");
}

AudioObject* AudioManager::Play(const DataPtr& data, float volume, float pitch, const glm::vec3& position) {
    AudioObject* player = GetAvailableObject();
    // Setup comes before activation because OnEnable finds the channel through the player's data.
    // It also copies the channel's mute state to the source before any sound starts.
    player->Setup(data);
    if (!data) return nullptr;  // Setup reported it
    player->transform().setPosition(position);
    player->object().setActive(true);
    player->Play(volume, pitch);
    return player;
}

// Null data is still passed on, with neutral values, so that Setup logs it in one place. GetPitch
// is called once per play because it may draw a new random pitch each time.
AudioObject* AudioManager::Play(const DataPtr& data) {
    return data ? Play(data, data->Volume, data->GetPitch(), glm::vec3(0.0f))
                : Play(data, 1.0f, 1.0f, glm::vec3(0.0f));
}

AudioObject* AudioManager::PlayWithCustomVolume(const DataPtr& data, float volume) {
    return Play(data, volume, data ? data->GetPitch() : 1.0f, glm::vec3(0.0f));
}

AudioObject* AudioManager::PlayWithCustomPitch(const DataPtr& data, float pitch) {
    return Play(data, data ? data->Volume : 1.0f, pitch, glm::vec3(0.0f));
}

AudioObject* AudioManager::PlayAtPosition(const DataPtr& data, const glm::vec3& position) {
    return data ? Play(data, data->Volume, data->GetPitch(), position) : Play(data, 1.0f, 1.0f, position);
}

AudioObject* AudioManager::PlayAtPosition(const DataPtr& data, float volume, float pitch,
                                          const glm::vec3& position) {
    return Play(data, volume, pitch, position);
}

AudioObject* AudioManager::PlayAtPositionWithCustomVolume(const DataPtr& data, float volume,
                                                          const glm::vec3& position) {
    return Play(data, volume, data ? data->GetPitch() : 1.0f, position);
}

AudioObject* AudioManager::PlayAtPositionWithCustomPitch(const DataPtr& data, float pitch,
                                                         const glm::vec3& position) {
    return Play(data, data ? data->Volume : 1.0f, pitch, position);
}

void AudioManager::Stop(const DataPtr& data) {
    for (const auto& player : _audioPool) {
        // Compares pointers, not names: a second AudioData loaded from the same asset does not
        // match.
        if (player && player->Data() == data && player->IsPlaying()) player->Stop();
    }
}

void AudioManager::MuteAll(bool muted) {
    _isMuted = muted;
    for (const auto& channel : _channels) channel->Mute(muted);
}

void AudioManager::ToggleMuteAll() {
    MuteAll(!_isMuted);
}

void AudioManager::MuteChannelsByTag(bool muted, Tags tag) {
    // The request is dropped, not stored, so it has to be made again after the global mute ends.
    if (_isMuted) return;
    for (const auto& channel : _channels) {
        if (channel->Tag() == tag) channel->Mute(muted);
    }
}

// The match is exact, so the name must already be in normal form: "music" does not find "MUSIC".
// If two channels share a name, the first in library order wins. On failure the output is set to
// null, so a caller may test either the result or the pointer.
bool AudioManager::TryGetChannelFromName(std::string_view name, std::shared_ptr<AudioChannel>& channel) {
    for (const auto& c : _channels) {
        if (c->Name() == name) {
            channel = c;
            return true;
        }
    }
    channel = nullptr;
    return false;
}

std::vector<std::shared_ptr<AudioChannel>> AudioManager::GetChannelsByTag(Tags tag) {
    std::vector<std::shared_ptr<AudioChannel>> result;
    for (const auto& c : _channels) {
        if (c->Tag() == tag) result.push_back(c);
    }
    return result;
}

void AudioManager::Add(AudioObject* audioObject) {
    // A player enabled before it has data is skipped without a log entry; only an unknown channel
    // name is reported.
    if (!audioObject || !audioObject->Data()) return;
    std::shared_ptr<AudioChannel> channel;
    const std::string& id = audioObject->Data()->Channel.Id();
    if (!TryGetChannelFromName(id, channel)) {
        engine::Log::error("[AudioManager] Cant find channel name " + id);
        return;
    }
    channel->Add(audioObject);
}

void AudioManager::Remove(AudioObject* audioObject) {
    if (!audioObject || !audioObject->Data()) return;
    std::shared_ptr<AudioChannel> channel;
    const std::string& id = audioObject->Data()->Channel.Id();
    if (!TryGetChannelFromName(id, channel)) {
        engine::Log::error("[AudioManager] Cant find channel name " + id);
        return;
    }
    channel->Remove(audioObject);
}

}  // namespace BrannicTools::AudioManager
