#pragma once
#include <cstdint>

namespace Game {

// The eight families of blobs. The values are stored in saves, data assets and analytics, so they never
// change.
enum class BlobFamily : std::int32_t {
    Fire = 0,
    Water = 1,
    Ice = 2,
    Plant = 3,
    Electric = 4,
    Spectral = 5,
    Rock = 6,
    Bomb = 7,
};

// For loops over every family; keeps the count next to the values it counts.
inline constexpr int kBlobFamilyCount = 8;
// Blob levels run from 1 to 3 everywhere (pools, effects, craters).
inline constexpr int kMinBlobLevel = 1;
inline constexpr int kMaxBlobLevel = 3;

}  // namespace Game
