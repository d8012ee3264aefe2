#pragma once
#include <cstdint>

#include "save/BlobFamily.h"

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

// The saves keep their own copy of the enumeration (the save framework builds without the gameplay code);
// both are the file format, so they must never drift apart.
namespace detail {
using SavedFamily = BrannicTools::Core::Save::BlobFamily;
constexpr bool SameValue(BlobFamily family, SavedFamily saved) {
    return static_cast<int>(family) == static_cast<int>(saved);
}
}  // namespace detail
static_assert(detail::SameValue(BlobFamily::Fire, detail::SavedFamily::Fire));
static_assert(detail::SameValue(BlobFamily::Water, detail::SavedFamily::Water));
static_assert(detail::SameValue(BlobFamily::Ice, detail::SavedFamily::Ice));
static_assert(detail::SameValue(BlobFamily::Plant, detail::SavedFamily::Plant));
static_assert(detail::SameValue(BlobFamily::Electric, detail::SavedFamily::Electric));
static_assert(detail::SameValue(BlobFamily::Spectral, detail::SavedFamily::Spectral));
static_assert(detail::SameValue(BlobFamily::Rock, detail::SavedFamily::Rock));
static_assert(detail::SameValue(BlobFamily::Bomb, detail::SavedFamily::Bomb));
static_assert(BrannicTools::Core::Save::kBlobFamilyCount == kBlobFamilyCount);

inline detail::SavedFamily ToSaved(BlobFamily family) {
    return static_cast<detail::SavedFamily>(family);
}
inline BlobFamily FromSaved(detail::SavedFamily family) {
    return static_cast<BlobFamily>(family);
}

}  // namespace Game
