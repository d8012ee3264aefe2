#include "game/blob/BlobArtReach.h"

#include <algorithm>
#include <array>

namespace Game {
namespace {

// By family (in enumeration order), then level 1 to 3. Higher levels grow longer flames, spikes and horns;
// the bomb's fuse reaches into its picture's corner.
constexpr std::array<std::array<float, kMaxBlobLevel>, kBlobFamilyCount> kReach{{
    {0.903f, 0.910f, 1.066f},  // Fire
    {0.915f, 0.915f, 0.957f},  // Water
    {0.911f, 1.057f, 1.057f},  // Ice
    {0.946f, 0.946f, 0.965f},  // Plant
    {0.932f, 1.049f, 1.090f},  // Electric
    {1.000f, 1.011f, 1.020f},  // Spectral
    {0.944f, 1.061f, 1.061f},  // Rock
    {1.030f, 1.109f, 1.138f},  // Bomb
}};

}  // namespace

float BlobArtReach::Reach(BlobFamily family, int level) {
    const int f = std::clamp(static_cast<int>(family), 0, kBlobFamilyCount - 1);
    const int l = std::clamp(level, kMinBlobLevel, kMaxBlobLevel);
    return kReach[static_cast<std::size_t>(f)][static_cast<std::size_t>(l - 1)];
}

float BlobArtReach::SpriteSize(BlobFamily family, int level, float radius) {
    return 2.f * radius / Reach(family, level);
}

}  // namespace Game
