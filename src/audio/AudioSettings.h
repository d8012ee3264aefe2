#pragma once

namespace engine {
class JsonObjectReader;
}

namespace BrannicTools::AudioManager {

// Global audio settings, authored as the singleton data asset "AudioSettings" and read-only at run time.
// Until the asset is loaded, Instance() is empty and the audio service falls back to the defaults below.
class AudioSettings {
  public:
    // The resource name the asset is loaded from.
    static constexpr const char* FILENAME = "AudioSettings";

    float GlobalVolume = 1.0f;
    int PoolCount = 10;

    AudioSettings() = default;
    AudioSettings(const AudioSettings&) = default;
    AudioSettings& operator=(const AudioSettings&) = default;
    // An asset that goes away stops being the instance, so Instance() never dangles.
    ~AudioSettings();

    static AudioSettings* Instance() { return instance; }
    // Makes this asset the one Instance() answers.
    void Initialize() { instance = this; }

    // Fills the fields from the asset's JSON; values out of range are refused by the reader.
    void Read(engine::JsonObjectReader& reader);

    // The current asset's values, or the defaults when none is loaded.
    static float CurrentGlobalVolume();
    static int CurrentPoolCount();

  private:
    static inline AudioSettings* instance = nullptr;
};

}  // namespace BrannicTools::AudioManager
