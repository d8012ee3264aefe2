/*
 * Keeps shared clips in a map ordered by name and exports them as WAV files. The single export
 * finds its clip through get, the bulk export walks the map itself, and both leave the encoding to
 * WavWriter.
 */
#include "engine/audio/SoundBank.h"

#include <utility>

#include "engine/audio/WavWriter.h"
#include "engine/core/Log.h"

namespace engine {

void SoundBank::add(std::shared_ptr<const AudioClip> clip) {
    if (!clip) return;
    // Copied, because the clip is const and keeps its own name while this string is moved into the
    // key.
    std::string name = clip->name();
    clips_[std::move(name)] = std::move(clip);
}

std::shared_ptr<const AudioClip> SoundBank::get(std::string_view name) const {
    const auto it = clips_.find(name);
    return it == clips_.end() ? nullptr : it->second;
}

std::vector<std::string> SoundBank::names() const {
    std::vector<std::string> result;
    result.reserve(clips_.size());
    for (const auto& [name, clip] : clips_) result.push_back(name);
    return result;
}

bool SoundBank::writeWav(std::string_view name, const std::string& path) const {
    const auto clip = get(name);
    if (!clip) {
        Log::warning("No sound named '" + std::string(name) + "'");
        return false;
    }
    return WavWriter::write(*clip, path);
}

int SoundBank::writeAllWav(const std::string& directory) const {
    int written = 0;
    // A successful write adds one, so a file that fails lowers the count without ending the loop.
    for (const auto& [name, clip] : clips_)
        written += WavWriter::write(*clip, directory + "/" + name + ".wav");
    return written;
}

}  // namespace engine
