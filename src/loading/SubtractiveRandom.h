#pragma once

#include <array>
#include <cstdint>

namespace BrannicTools::LoaderManager {

// The seeded subtractive generator (Knuth's method) the level shuffles draw from. Its outputs are part of
// the authored content: a seed must give the same level order on every platform and in every version, so
// the arithmetic is exactly 32-bit signed with wrap-around, never whatever a library's generator does.
class SubtractiveRandom {
  public:
    static constexpr std::int32_t MBIG = 2147483647;  // 2^31 - 1
    static constexpr std::int32_t MSEED = 161803398;

    explicit SubtractiveRandom(std::int32_t seed);

    // The next value, in [0, MBIG).
    std::int32_t Next();

  private:
    std::array<std::int32_t, 56> _seedArray{};  // entries 1..55 are used
    int _inext = 0;
    int _inextp = 21;
};

}  // namespace BrannicTools::LoaderManager
