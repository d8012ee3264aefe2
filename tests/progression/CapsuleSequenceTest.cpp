// Capsules: a capsule's families in order of first appearance, random capsules over all eight families, and
// the authored sequence as shipped (every family the player starts without comes one at a time) and as
// --validate refuses it when a slot is wrong.
#include <gtest/gtest.h>

#include <array>
#include <set>

#include "engine/core/Random.h"
#include "engine/io/Resources.h"
#include "game/data/ContentErrors.h"
#include "game/data/ContentValidator.h"
#include "progression/CapsuleData.h"
#include "progression/CapsuleSequence.h"
#include "progression/InventoryRecords.h"
#include "save/PlayerSave.h"
#include "tests/game/data/ContentTestSupport.h"

namespace Game {
namespace {

using F = BlobFamily;

// Each family is listed once with its count, placed where it was first seen. Water, Fire, Water
// gives Water 2 and then Fire 1, so the order follows neither the enumeration nor the counts. The
// comparison includes the order.
TEST(CapsuleDataTest, FamiliesAreCountedInTheOrderTheyFirstAppear) {
    struct Case {
        CapsuleData capsule;
        CapsuleData::FamilyCounts expected;
    };
    const Case cases[] = {
        {{F::Fire, F::Ice, F::Water}, {{F::Fire, 1}, {F::Ice, 1}, {F::Water, 1}}},
        {{F::Fire, F::Fire, F::Water}, {{F::Fire, 2}, {F::Water, 1}}},
        {{F::Water, F::Fire, F::Water}, {{F::Water, 2}, {F::Fire, 1}}},
        {{F::Bomb, F::Bomb, F::Bomb}, {{F::Bomb, 3}}},
    };
    for (const Case& c : cases) EXPECT_EQ(c.capsule.GetFamilies(), c.expected);
}

TEST(CapsuleDataTest, RandomCapsulesDrawEverySlotFromAllEightFamilies) {
    // A fixed seed gives the same draws on each run, so the bounds below cannot fail by chance
    // from one run to the next.
    engine::Random random(7);
    std::array<std::set<F>, CapsuleData::kSlots> seen;
    int singleFamily = 0;
    constexpr int kDraws = 4096;
    for (int i = 0; i < kDraws; ++i) {
        // The capsule starts with three Fire slots and a price of 99, so a slot or price that
        // RandomInit left alone would show.
        CapsuleData capsule(F::Fire, F::Fire, F::Fire, 99);
        capsule.RandomInit(random);
        EXPECT_EQ(capsule.Price(), CapsuleData::kGeneratedPrice);
        for (int slot = 0; slot < CapsuleData::kSlots; ++slot)
            seen[static_cast<std::size_t>(slot)].insert(capsule.Slot(slot));
        if (capsule.GetFamilies().size() == 1) ++singleFamily;
    }
    // Each slot is checked by itself: a family that turned up only in the other two slots would
    // still fail here.
    for (const auto& families : seen) EXPECT_EQ(families.size(), static_cast<std::size_t>(kBlobFamilyCount));
    // 8 in 512 draws name one family three times: 64 expected here.
    EXPECT_GT(singleFamily, 30);
    // The spread around 64 is about 8, so both bounds lie more than four spreads away and only a
    // skewed draw would cross them.
    EXPECT_LT(singleFamily, 110);
}

TEST(CapsuleSequenceTest, TheShippedSequenceBringsTheMissingFamiliesOneAtATime) {
    const engine::Resources resources(test::ShippedAssets());
    ContentErrors errors("assets");
    const auto sequence = CapsuleSequence::Load(resources, errors);
    ASSERT_TRUE(sequence) << ::testing::PrintToString(errors.Lines());
    BrannicTools::Core::Save::PlayerSave save;
    std::set<F> brought;
    // The capsules are opened in sequence on one save. Families are looked up before AddXp gives
    // them a record, so a family counts as new only in the first capsule that names it.
    for (const CapsuleData& capsule : sequence->Capsules()) {
        int fresh = 0;
        for (const auto& [family, count] : capsule.GetFamilies())
            if (!save.ContainsFamily(InventoryRecords::ToSave(family))) ++fresh, brought.insert(family);
        // At most one new family per capsule, always beside owned ones.
        EXPECT_LE(fresh, 1);
        // There must be more distinct families than new ones. Three slots of one new family would
        // give 1 against 1 and fail.
        EXPECT_GT(capsule.GetFamilies().size(), static_cast<std::size_t>(fresh));
        const auto slots = capsule.Slots();
        save.AddXp({InventoryRecords::ToSave(slots[0]), InventoryRecords::ToSave(slots[1]),
                    InventoryRecords::ToSave(slots[2])});
    }
    // These five and the starting Fire, Water and Plant make up all eight families.
    EXPECT_EQ(brought, (std::set<F>{F::Ice, F::Electric, F::Spectral, F::Rock, F::Bomb}));
}

TEST(CapsuleSequenceTest, AnUnknownOrMissingFamilyIsRefusedNamingTheFileAndKey) {
    test::ContentCopy copy;
    // The first edit puts an unknown name into the capsule at index 1, the second takes a key out
    // of the one at index 2.
    copy.Replace(CapsuleSequence::FILE, "\"_bomb2\": \"Water\"", "\"_bomb2\": \"Lava\"");
    copy.Replace(CapsuleSequence::FILE, "\"_bomb1\": \"Electric\", ", "");
    const engine::Resources resources(copy.root());
    ContentErrors errors("assets");
    EXPECT_FALSE(CapsuleSequence::Load(resources, errors));
    // The validator reads the same edited copy and must report the same lines in the same order as
    // the direct load.
    const ContentValidator::Result result = ContentValidator::Validate(resources, test::StubSounds());
    EXPECT_FALSE(result.ok());
    EXPECT_EQ(result.errors, errors.Lines());
    // Both faults are reported by one load, so reading goes on after the first bad slot.
    ASSERT_EQ(errors.Count(), 2u) << ::testing::PrintToString(errors.Lines());
    EXPECT_EQ(errors.Lines()[0],
              "assets/data/capsules/CapsuleSequence.json: _capsulesData[1]._bomb2: unknown family \"Lava\"");
    // A search from position 0 that returns 0 means the line starts with this text; the rest of
    // the message is left open.
    EXPECT_EQ(
        errors.Lines()[1].rfind("assets/data/capsules/CapsuleSequence.json: _capsulesData[2]._bomb1", 0), 0u)
        << errors.Lines()[1];
}

}  // namespace
}  // namespace Game
