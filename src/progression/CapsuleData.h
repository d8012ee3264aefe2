#pragma once
#include <array>
#include <utility>
#include <vector>

#include "game/data/BlobFamily.h"

namespace engine {
class Random;
}

namespace Game {

// One capsule: three reward slots, each naming a family (a family may fill several), and its price. Authored
// capsules come from the capsule sequence; past its end every capsule is drawn at random.
class CapsuleData {
  public:
    static constexpr int kSlots = 3;
    static constexpr int kGeneratedPrice = 30;
    // Each distinct family with the number of slots naming it, in order of first appearance.
    using FamilyCounts = std::vector<std::pair<BlobFamily, int>>;

    CapsuleData() = default;
    CapsuleData(BlobFamily bomb1, BlobFamily bomb2, BlobFamily bomb3, int price = kGeneratedPrice)
        : _bomb1(bomb1), _bomb2(bomb2), _bomb3(bomb3), _price(price) {}

    BlobFamily Bomb1() const { return _bomb1; }
    BlobFamily Bomb2() const { return _bomb2; }
    BlobFamily Bomb3() const { return _bomb3; }
    int Price() const { return _price; }
    // Slot 0, 1 or 2 (Bomb1, Bomb2, Bomb3).
    BlobFamily Slot(int slot) const;
    std::array<BlobFamily, kSlots> Slots() const { return {_bomb1, _bomb2, _bomb3}; }

    // 1, 2 or 3 entries whose counts sum to 3.
    FamilyCounts GetFamilies() const;
    // Every slot an independent uniform draw of the eight families; the price of a generated capsule.
    void RandomInit(engine::Random& random);

    bool operator==(const CapsuleData&) const = default;

  private:
    BlobFamily _bomb1 = BlobFamily::Fire;
    BlobFamily _bomb2 = BlobFamily::Fire;
    BlobFamily _bomb3 = BlobFamily::Fire;
    int _price = kGeneratedPrice;
};

}  // namespace Game
