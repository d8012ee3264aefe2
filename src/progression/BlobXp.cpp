#include "progression/BlobXp.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace Game {
namespace {

// Two's-complement arithmetic through unsigned integers: defined for every input.
int Add(int a, int b) {
    return static_cast<int>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}
int Mul(int a, int b) {
    return static_cast<int>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
}
// Halves a product; the products of the curves are always even, so this is exact.
int Half(int value) {
    return value / 2;
}

}  // namespace

int BlobXp::LevelToXp(int level) {
    return Add(Mul(2, level), 5);
}

int BlobXp::LevelToCumulativeXp(int level) {
    return Mul(level, Add(level, 6));
}

int BlobXp::CumulativeXpToLevel(int xp) {
    const float root = std::sqrt(static_cast<float>(Add(xp, 9))) - 3.f;
    // NaN fails both comparisons; 2^31 is exactly representable, so the test is exact.
    constexpr float kLimit = 2147483648.f;
    if (!(root >= -kLimit && root < kLimit)) return std::numeric_limits<int>::min();
    return static_cast<int>(root);  // truncates toward zero
}

int BlobXp::LevelToRange(int level) {
    return Half(Mul(level, Add(level, 29)));
}

int BlobXp::LevelToPower(int level) {
    return Half(Mul(level, Add(level, 9)));
}

int BlobXp::LevelToRangeDelta(int level) {
    return Add(level, 14);
}

int BlobXp::LevelToPowerDelta(int level) {
    return Add(level, 4);
}

}  // namespace Game
