#pragma once

namespace BrannicTools::Core::Save {

// The blob families as the saves store them (their integer values are the file format). The game's own
// enumeration has the same names and values; the saves keep theirs so the save framework builds without
// the gameplay code.
enum class BlobFamily {
    Fire = 0,
    Water = 1,
    Ice = 2,
    Plant = 3,
    Electric = 4,
    Spectral = 5,
    Rock = 6,
    Bomb = 7
};
inline constexpr int kBlobFamilyCount = 8;

}  // namespace BrannicTools::Core::Save
