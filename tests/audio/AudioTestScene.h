/*
 * Sets up a world in which audio code can run without sound hardware. The constructor loads a
 * scene, fills in the settings, gives the static audio service a small channel library and then
 * starts it, in that order. The helpers make clips and ready-to-play sounds in memory, so no asset
 * files are read. As the service is static, what is set here would outlast the object unless the
 * destructor took it back.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "audio/AudioData.h"
#include "audio/AudioLibrary.h"
#include "audio/AudioManager.h"
#include "audio/AudioSettings.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioDeviceBinding.h"
#include "engine/core/Engine.h"

// A running engine with a simulated sound device, audio settings and a channel library, and an initialised
// audio service: what the game scene has when it starts.
class AudioTestScene {
  public:
    using Tags = BrannicTools::AudioManager::AudioEnums::AudioChannelTags;

    explicit AudioTestScene(float globalVolume = 1.0f, int poolCount = 10) {
        engine.scenes().registerScene("Game", [](engine::Scene&) {});
        engine.scenes().loadScene("Game");
        settings.GlobalVolume = globalVolume;
        settings.PoolCount = poolCount;
        settings.Initialize();
        auto library = std::make_shared<BrannicTools::AudioManager::AudioLibrary>();
        // Sfx and Music each tag two channels, so a test can tell an action on one channel from an
        // action on a tag.
        library->ChannelItems = {{"DEFAULT", 1.0f, Tags::Sfx},
                                 {"SFX", 1.0f, Tags::Sfx},
                                 {"MUSIC", 1.0f, Tags::Music},
                                 {"MUSIC_2", 1.0f, Tags::Music},
                                 {"UI", 1.0f, Tags::UI}};
        Manager::SetLibrary(library);
        Manager::MuteAll(false);  // the service is static: start every test from the unmuted state
        Manager::Initialize();
    }
    // This body runs before the members are destroyed, so the library is withdrawn while the
    // engine still exists.
    ~AudioTestScene() { Manager::SetLibrary(nullptr); }

    // The rate is 1000, so 0.5 seconds gives 500 samples; the cast drops any fraction of a sample.
    static std::shared_ptr<const engine::AudioClip> clip(const std::string& name, double seconds = 1.0) {
        return std::make_shared<const engine::AudioClip>(
            name, 1000, std::vector<float>(static_cast<std::size_t>(seconds * 1000), 0.2f));
    }

    static std::shared_ptr<BrannicTools::AudioManager::AudioData> sound(const std::string& channel,
                                                                        std::vector<std::string> clips = {
                                                                            "a"}) {
        auto data = std::make_shared<BrannicTools::AudioManager::AudioData>("Sound " + channel);
        for (const auto& name : clips) data->AudioClips.push_back(clip(name));
        data->Channel.SetId(channel);
        data->Init();
        return data;
    }

    using Manager = BrannicTools::AudioManager::AudioManager;

    engine::Engine engine;
    // Declared after the engine and before the binding, which takes references to both and is
    // destroyed first.
    engine::AudioDevice device{simulated()};
    engine::AudioDeviceBinding binding{engine, device};
    BrannicTools::AudioManager::AudioSettings settings;

  private:
    static engine::AudioDevice::Options simulated() {
        engine::AudioDevice::Options o;
        o.enabled = false;
        return o;
    }
};
