/*
 * Expands a seed into a table of 55 numbers, then draws each value as the difference of two
 * entries. Next writes its result back into the table, so a value depends on the draws before it.
 */
#include "loading/SubtractiveRandom.h"

#include <limits>

namespace BrannicTools::LoaderManager {
namespace {

// 32-bit signed subtraction that wraps instead of overflowing: the seeding can subtract a negative value
// from a large one, and the generator's outputs depend on the wrapped result.
std::int32_t WrappingSub(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

std::int32_t WrappingAdd(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

}  // namespace

SubtractiveRandom::SubtractiveRandom(std::int32_t seed) {
    // The minimum has no positive counterpart in 32 bits, so MBIG replaces it. Seeds 5 and -5 give
    // the same sequence.
    const std::int32_t subtraction =
        seed == std::numeric_limits<std::int32_t>::min() ? MBIG : (seed < 0 ? -seed : seed);
    std::int32_t mj = MSEED - subtraction;
    _seedArray[55] = mj;
    std::int32_t mk = 1;
    for (int i = 1; i < 55; ++i) {
        // Since 21 and 55 share no factor, slots 1 to 54 are each filled once: 21, 42, 8 and so
        // on.
        const int ii = (21 * i) % 55;
        _seedArray[ii] = mk;
        mk = WrappingSub(mj, mk);
        if (mk < 0) mk = WrappingAdd(mk, MBIG);
        mj = _seedArray[ii];
    }
    for (int pass = 1; pass < 5; ++pass) {
        for (int i = 1; i < 56; ++i) {
            _seedArray[i] = WrappingSub(_seedArray[i], _seedArray[1 + (i + 30) % 55]);
            if (_seedArray[i] < 0) _seedArray[i] = WrappingAdd(_seedArray[i], MBIG);
        }
    }
}

std::int32_t SubtractiveRandom::Next() {
    if (++_inext >= 56) _inext = 1;
    if (++_inextp >= 56) _inextp = 1;
    std::int32_t value = WrappingSub(_seedArray[_inext], _seedArray[_inextp]);
    // Keeps the result in range: MBIG itself drops by one, and -5 becomes 2147483642.
    if (value == MBIG) {
        --value;
    } else if (value < 0) {
        value = WrappingAdd(value, MBIG);
    }
    _seedArray[_inext] = value;
    return value;
}

}  // namespace BrannicTools::LoaderManager
