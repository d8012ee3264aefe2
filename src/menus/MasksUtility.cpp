/*
 * Takes int bit masks apart into 1-based bit positions.
 */
#include "menus/MasksUtility.h"

namespace BrannicTools::Menus::Utils {

std::pair<int, int> MasksUtility::GreaterPowerOfTwoAndIndex(int value) {
    if (value < 0) return {0, 1};
    if (value == 0) return {0, 0};
    int power = 1;
    int index = 1;
    // Halving value avoids overflowing power; 10 goes through 1, 2, 4, 8 and gives (8, 4).
    while (power <= value / 2) {
        power *= 2;
        ++index;
    }
    return {power, index};
}

std::vector<int> MasksUtility::MaskIndexes(int mask) {
    std::vector<int> indexes;
    if (mask <= 0) return indexes;
    for (int bit = 30; bit >= 0; --bit)
        if (mask & (1 << bit)) indexes.push_back(bit + 1);
    return indexes;
}

}  // namespace BrannicTools::Menus::Utils
