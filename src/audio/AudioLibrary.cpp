/*
 * Turns the channel list in JSON into ChannelItem records whose names share one normal form, so
 * that later exact comparisons succeed. Load hands out a library only if reading raised no error.
 */
#include "audio/AudioLibrary.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"
#include "engine/io/JsonReader.h"
#include "engine/io/Resources.h"

namespace BrannicTools::AudioManager {

// "Main music" becomes "MAIN_MUSIC". ChannelField::SetId must give the same result, or a sound
// will not find its channel.
std::string AudioLibrary::FormatName(std::string_view name) {
    std::string result(name);
    // The parameter is unsigned char because toupper is undefined for negative values other than
    // EOF, which a plain char can hold.
    std::transform(result.begin(), result.end(), result.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    std::replace(result.begin(), result.end(), ' ', '_');
    return result;
}

void AudioLibrary::Read(engine::JsonObjectReader& reader) {
    using Tags = AudioEnums::AudioChannelTags;
    reader.readObjects("ChannelItems", ChannelItems, [](engine::JsonObjectReader& item, ChannelItem& out) {
        item.read("Id", out.Id);
        item.read("StartVolume", out.StartVolume);
        item.read("Tag", out.Tag, Tags::None, Tags::UI);
        out.Id = FormatName(out.Id);
    });
}

std::shared_ptr<const AudioLibrary> AudioLibrary::Load(const engine::Resources& resources) {
    const std::string file = std::string("data/") + RESOURCE_PATH + ".json";
    const auto text = resources.readText(file);
    if (!text) return nullptr;
    engine::JsonReader reader(file);
    auto library = std::make_shared<AudioLibrary>();
    if (reader.parse(*text)) {
        auto root = reader.root();
        library->Read(root);
    }
    if (!reader.ok()) {
        engine::Log::error(reader.errorText());
        return nullptr;
    }
    return library;
}

}  // namespace BrannicTools::AudioManager
