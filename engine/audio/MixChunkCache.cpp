/*
 * Resamples mono clips into 16-bit chunks and reuses them by clip and pitch bucket. A call to get
 * first purges entries of dead clips, then looks for a match, and otherwise builds, stores and
 * evicts. The byte total follows the stored chunks and drives eviction, while the caller's inUse
 * test protects chunks that are still playing.
 */
#include "engine/audio/MixChunkCache.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

// Eighth of a semitone: well under what a listener notices on a randomised pitch, few enough copies to cache.
constexpr double kBucketsPerOctave = 96.0;

}  // namespace

MixChunkCache::MixChunkCache(int deviceRate, int deviceChannels, std::size_t budgetBytes, FreeChunk freeChunk)
    : deviceRate_(deviceRate), deviceChannels_(deviceChannels), budget_(budgetBytes), freeChunk_(freeChunk) {}

MixChunkCache::~MixChunkCache() {
    clear();
}

int MixChunkCache::bucketOf(float pitch) {
    // Pitch must be above zero for the logarithm. Pitch 1 gives bucket 0, 2 gives 96, and 1.5
    // gives 56, which pitchOf turns back into about 1.498.
    return static_cast<int>(std::lround(std::log2(static_cast<double>(pitch)) * kBucketsPerOctave));
}

float MixChunkCache::pitchOf(int bucket) {
    return static_cast<float>(std::exp2(bucket / kBucketsPerOctave));
}

Mix_Chunk* MixChunkCache::get(const std::shared_ptr<const AudioClip>& clip, float pitch,
                              const std::function<bool(const Mix_Chunk*)>& inUse) {
    if (!clip || clip->frameCount() == 0) return nullptr;
    // Entries of clips that no longer exist can never be asked for again (and their address may be reused).
    for (Entry& e : entries_) {
        // A dead clip's chunk that is still playing stays for now and is looked at again on a
        // later get.
        if (e.clip.expired() && !inUse(e.chunk)) release(e);
    }
    std::erase_if(entries_, [](const Entry& e) { return e.chunk == nullptr; });

    const int bucket = bucketOf(pitch);
    for (Entry& e : entries_) {
        if (e.key == clip.get() && e.bucket == bucket && !e.clip.expired()) {
            e.lastUse = ++useCounter_;
            return e.chunk;
        }
    }
    Mix_Chunk* chunk = build(*clip, pitchOf(bucket));
    if (!chunk) return nullptr;
    entries_.push_back(Entry{clip, clip.get(), bucket, chunk, ++useCounter_});
    bytes_ += chunk->alen;
    evict(inUse);
    return chunk;
}

void MixChunkCache::clear() {
    for (Entry& e : entries_) release(e);
    entries_.clear();
    bytes_ = 0;
}

Mix_Chunk* MixChunkCache::build(const AudioClip& clip, float pitch) const {
    const std::vector<float>& src = clip.samples();
    // Source samples advanced per output frame: the rate conversion and the pitch in one linear resampler.
    const double step = static_cast<double>(pitch) * clip.sampleRate() / deviceRate_;
    // A 22050 Hz clip at pitch 1 on a 44100 Hz device has step 0.5, so 1000 samples become 2000
    // frames.
    const double frames = std::ceil(static_cast<double>(src.size()) / step);
    const std::size_t bytesPerFrame = sizeof(Sint16) * static_cast<std::size_t>(deviceChannels_);
    // The mixer keeps the chunk length in 32 bits, so a longer result is refused before anything
    // is allocated.
    if (frames < 1.0 || frames * bytesPerFrame > std::numeric_limits<Uint32>::max()) return nullptr;
    const std::size_t frameCount = static_cast<std::size_t>(frames);

    auto* chunk = static_cast<Mix_Chunk*>(SDL_malloc(sizeof(Mix_Chunk)));
    auto* pcm = static_cast<Sint16*>(SDL_malloc(frameCount * bytesPerFrame));
    if (!chunk || !pcm) {
        SDL_free(chunk);
        SDL_free(pcm);
        return nullptr;
    }
    for (std::size_t i = 0; i < frameCount; ++i) {
        const double pos = i * step;
        const std::size_t i0 = static_cast<std::size_t>(pos);
        const double frac = pos - static_cast<double>(i0);
        const float a = i0 < src.size() ? src[i0] : 0.0f;
        // Past the last sample the interpolation runs towards zero, which also keeps the read in
        // bounds.
        const float b = i0 + 1 < src.size() ? src[i0 + 1] : 0.0f;
        const double value = std::clamp(a + (b - a) * frac, -1.0, 1.0);
        const auto s = static_cast<Sint16>(std::lround(value * 32767.0));
        for (int c = 0; c < deviceChannels_; ++c) pcm[i * deviceChannels_ + c] = s;
    }
    // allocated = 1 hands both blocks to the mixer's Mix_FreeChunk, which also halts any channel still
    // playing the chunk.
    chunk->allocated = 1;
    chunk->abuf = reinterpret_cast<Uint8*>(pcm);
    chunk->alen = static_cast<Uint32>(frameCount * bytesPerFrame);
    chunk->volume = MIX_MAX_VOLUME;
    return chunk;
}

// Drops idle chunks, least recently used first, until the total fits. It may end above the budget:
// a new chunk larger than the whole budget stays, as do those in use.
void MixChunkCache::evict(const std::function<bool(const Mix_Chunk*)>& inUse) {
    while (bytes_ > budget_) {
        Entry* oldest = nullptr;
        for (std::size_t i = 0; i + 1 < entries_.size(); ++i) {  // never the chunk just built
            Entry& e = entries_[i];
            if (inUse(e.chunk)) continue;
            if (!oldest || e.lastUse < oldest->lastUse) oldest = &e;
        }
        if (!oldest) return;
        release(*oldest);
        // Erasing shifts the entries and invalidates oldest, so each round searches again from the
        // start.
        std::erase_if(entries_, [](const Entry& e) { return e.chunk == nullptr; });
    }
}

void MixChunkCache::release(Entry& entry) {
    if (!entry.chunk) return;
    // The length is read before the chunk is freed. The null left afterwards marks the entry for
    // erasure and makes a repeated release harmless.
    bytes_ -= entry.chunk->alen;
    freeChunk_(entry.chunk);
    entry.chunk = nullptr;
}

}  // namespace engine
