#pragma once
#include <utility>
#include <vector>

namespace BrannicTools::Menus::Utils {

// Bit helpers for the menus' tag masks, whose bit k stands for the tag at index k.
class MasksUtility {
  public:
    // (x, y): x the greatest power of two not above value, y its 1-based bit position. 0 gives (0, 0) and a
    // negative value (0, 1).
    static std::pair<int, int> GreaterPowerOfTwoAndIndex(int value);
    // 1-based positions of the set bits of a positive mask, highest first; empty for 0 or a negative mask.
    static std::vector<int> MaskIndexes(int mask);
};

}  // namespace BrannicTools::Menus::Utils
