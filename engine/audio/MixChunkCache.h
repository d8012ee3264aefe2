#pragma once

#include <SDL_mixer.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

// Converts clips into mixer chunks in the device's format (16-bit, interleaved, device rate) and keeps them.
// The mixer has no pitch control, so a pitched playback uses a copy of the clip resampled for that pitch.
// Pitches are rounded to eighth-of-a-semitone buckets so that randomised pitches share a handful of copies;
// the cache drops the least recently used copies (never one being played) once it holds more than its byte
// budget.
class MixChunkCache {
  public:
    // How a chunk is let go of (the mixer's Mix_FreeChunk, which also halts a channel still playing it).
    using FreeChunk = void (*)(Mix_Chunk*);

    MixChunkCache(int deviceRate, int deviceChannels, std::size_t budgetBytes, FreeChunk freeChunk);
    ~MixChunkCache();
    MixChunkCache(const MixChunkCache&) = delete;
    MixChunkCache& operator=(const MixChunkCache&) = delete;

    // The chunk for clip at pitch (rounded to its bucket); nullptr if the chunk cannot be built. inUse tells
    // whether a chunk is currently playing and therefore must not be evicted.
    Mix_Chunk* get(const std::shared_ptr<const AudioClip>& clip, float pitch,
                   const std::function<bool(const Mix_Chunk*)>& inUse);
    void clear();
    std::size_t bytes() const { return bytes_; }

    static int bucketOf(float pitch);
    static float pitchOf(int bucket);

  private:
    struct Entry {
        std::weak_ptr<const AudioClip> clip;
        const AudioClip* key = nullptr;
        int bucket = 0;
        Mix_Chunk* chunk = nullptr;
        std::uint64_t lastUse = 0;
    };

    Mix_Chunk* build(const AudioClip& clip, float pitch) const;
    void evict(const std::function<bool(const Mix_Chunk*)>& inUse);
    void release(Entry& entry);

    int deviceRate_;
    int deviceChannels_;
    std::size_t budget_;
    FreeChunk freeChunk_;
    std::size_t bytes_ = 0;
    std::uint64_t useCounter_ = 0;
    std::vector<Entry> entries_;
};

}  // namespace engine
