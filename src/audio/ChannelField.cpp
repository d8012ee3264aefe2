/*
 * Holds a channel name in normal form and finds the matching channel on demand through
 * AudioManager.
 */
#include "audio/ChannelField.h"

#include <algorithm>
#include <cctype>

#include "audio/AudioManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace BrannicTools::AudioManager {

// Gives the same form as AudioLibrary::FormatName, so "main music" matches the channel
// "MAIN_MUSIC"; change both together.
void ChannelField::SetId(std::string_view id) {
    _id = std::string(id);
    std::replace(_id.begin(), _id.end(), ' ', '_');
    std::transform(_id.begin(), _id.end(), _id.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
}

std::shared_ptr<AudioChannel> ChannelField::GetChannel() const {
    if (!engine::Engine::currentOrNull()) {
        engine::Log::error("You should not try to get channel this way in editor mode");
        return nullptr;
    }
    std::shared_ptr<AudioChannel> channel;
    // The result can be ignored because an unknown name leaves channel null.
    AudioManager::TryGetChannelFromName(_id, channel);
    return channel;
}

}  // namespace BrannicTools::AudioManager
