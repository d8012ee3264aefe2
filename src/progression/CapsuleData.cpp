/*
 * Reads a capsule's three slots by index, tallies them by family or fills them at random.
 */
#include "progression/CapsuleData.h"

#include <algorithm>
#include <cassert>

#include "engine/core/Random.h"

namespace Game {

// Debug builds stop on a bad index; with asserts disabled it is clamped, so -1 reads the first
// slot and 5 the third.
BlobFamily CapsuleData::Slot(int slot) const {
    assert(slot >= 0 && slot < kSlots);
    return Slots()[static_cast<std::size_t>(std::clamp(slot, 0, kSlots - 1))];
}

// Ice, Fire, Ice gives (Ice, 2), (Fire, 1). A linear search suffices for three slots.
CapsuleData::FamilyCounts CapsuleData::GetFamilies() const {
    FamilyCounts families;
    for (const BlobFamily family : Slots()) {
        const auto known = std::find_if(families.begin(), families.end(),
                                        [family](const auto& entry) { return entry.first == family; });
        if (known != families.end()) {
            ++known->second;
        } else {
            families.emplace_back(family, 1);
        }
    }
    return families;
}

void CapsuleData::RandomInit(engine::Random& random) {
    auto draw = [&random] { return static_cast<BlobFamily>(random.range(0, kBlobFamilyCount)); };
    _bomb1 = draw();
    _bomb2 = draw();
    _bomb3 = draw();
    _price = kGeneratedPrice;
}

}  // namespace Game
