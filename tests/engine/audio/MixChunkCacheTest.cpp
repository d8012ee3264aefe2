#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/audio/MixChunkCache.h"

using namespace engine;

namespace {

std::shared_ptr<const AudioClip> ramp(int frames) {
    std::vector<float> s(static_cast<std::size_t>(frames));
    for (int i = 0; i < frames; ++i) s[static_cast<std::size_t>(i)] = static_cast<float>(i) / frames;
    return std::make_shared<const AudioClip>("ramp", 1000, std::move(s));
}

const auto kNothingPlays = [](const Mix_Chunk*) { return false; };

// What the mixer's Mix_FreeChunk does with the chunks the cache builds (the cache marks them allocated), so
// these tests need no mixer loaded.
void FreeChunk(Mix_Chunk* chunk) {
    SDL_free(chunk->abuf);
    SDL_free(chunk);
}

}  // namespace

TEST(MixChunkCache, PitchesShareBucketsOfAnEighthSemitone) {
    EXPECT_EQ(MixChunkCache::bucketOf(1.0f), 0);
    EXPECT_EQ(MixChunkCache::bucketOf(2.0f), 96);
    EXPECT_EQ(MixChunkCache::bucketOf(1.002f), 0);
    EXPECT_NEAR(MixChunkCache::pitchOf(MixChunkCache::bucketOf(1.3f)), 1.3f, 1.3f * 0.004f);
}

TEST(MixChunkCache, ResamplesForRateAndPitchAndReusesCopies) {
    MixChunkCache cache(2000, 2, 1u << 20, FreeChunk);  // device at twice the clip's rate, stereo
    const auto clip = ramp(1000);
    Mix_Chunk* normal = cache.get(clip, 1.0f, kNothingPlays);
    ASSERT_NE(normal, nullptr);
    EXPECT_EQ(normal->alen, 2000u * 2u * 2u);  // frames x channels x 16 bits
    Mix_Chunk* octaveUp = cache.get(clip, 2.0f, kNothingPlays);
    ASSERT_NE(octaveUp, nullptr);
    EXPECT_EQ(octaveUp->alen, 1000u * 2u * 2u);
    EXPECT_EQ(cache.get(clip, 1.001f, kNothingPlays), normal);
    // Interleaved channels carry the same mono sample; the ramp rises at half speed at the doubled rate.
    const auto* pcm = reinterpret_cast<const Sint16*>(normal->abuf);
    EXPECT_EQ(pcm[200 * 2], pcm[200 * 2 + 1]);
    EXPECT_NEAR(pcm[200 * 2] / 32767.0, 0.1, 0.002);
}

TEST(MixChunkCache, EvictsOldCopiesButNeverOneThatPlays) {
    const auto clip = ramp(1000);
    MixChunkCache cache(1000, 1, 5000, FreeChunk);  // room for two 2000-byte copies
    Mix_Chunk* playing = cache.get(clip, 1.0f, kNothingPlays);
    const auto isPlaying = [&](const Mix_Chunk* c) { return c == playing; };
    cache.get(clip, 0.999f * 1.06f, isPlaying);
    cache.get(clip, 1.12f, isPlaying);
    cache.get(clip, 1.19f, isPlaying);
    EXPECT_LE(cache.bytes(), 5000u);
    EXPECT_EQ(cache.get(clip, 1.0f, isPlaying), playing);
}

TEST(MixChunkCache, ForgetsClipsThatNoLongerExist) {
    MixChunkCache cache(1000, 1, 1u << 20, FreeChunk);
    auto clip = ramp(1000);
    cache.get(clip, 1.0f, kNothingPlays);
    clip.reset();
    auto other = ramp(500);
    cache.get(other, 1.0f, kNothingPlays);
    EXPECT_EQ(cache.bytes(), 1000u);
}
