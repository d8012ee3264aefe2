#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "audio/AudioEnums.h"

namespace engine {
class JsonObjectReader;
class Resources;
}  // namespace engine

namespace BrannicTools::AudioManager {

// The authored list of audio channels, loaded from the resources at "AudioManager/AudioLibrary".
class AudioLibrary {
  public:
    static constexpr const char* DEFAULT_CHANNEL = "DEFAULT";
    static constexpr const char* RESOURCE_PATH = "AudioManager/AudioLibrary";

    struct ChannelItem {
        std::string Id;
        float StartVolume = 1.0f;
        AudioEnums::AudioChannelTags Tag = AudioEnums::AudioChannelTags::None;
    };

    std::vector<ChannelItem> ChannelItems;

    // Channel names are compared exactly, so authored names are normalised: upper case, spaces as "_".
    static std::string FormatName(std::string_view name);

    // Reads the channel items, normalising their identifiers.
    void Read(engine::JsonObjectReader& reader);
    // The library from the data assets; nothing when it is missing or unreadable (the reader's errors are
    // logged, a missing file is left to the caller to report).
    static std::shared_ptr<const AudioLibrary> Load(const engine::Resources& resources);
};

}  // namespace BrannicTools::AudioManager
