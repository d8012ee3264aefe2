/*
 * Flips the music, sound and haptics options through static calls and checks the answer together
 * with the save file, the save object or the haptics switch.
 */
#include <gtest/gtest.h>

#include "SaveFixture.h"
#include "core/Haptics.h"
#include "save/GameOptionsService.h"

namespace BrannicTools::Core::Save {
namespace {

using GameOptionsServiceTest = test::SaveFixture;

TEST_F(GameOptionsServiceTest, TogglesApplyTheOppositeSaveAndAnswerTheNewValue) {
    EXPECT_TRUE(GameOptionsService::ToggleMusic());
    // Read from the file, so the toggle itself must have saved.
    EXPECT_NE(Read(UserPath())->find(R"("IsMusicMuted":true)"), std::string::npos);
    EXPECT_FALSE(GameOptionsService::ToggleMusic());
    EXPECT_NE(Read(UserPath())->find(R"("IsMusicMuted":false)"), std::string::npos);

    EXPECT_TRUE(GameOptionsService::ToggleSound());
    EXPECT_TRUE(_user->GameOptions.IsSoundMuted);

    // Music and sound answer whether they are muted, haptics whether it is in use, so its first
    // toggle gives false.
    EXPECT_FALSE(GameOptionsService::ToggleHaptics());
    EXPECT_FALSE(Haptics::UseHaptics());
    EXPECT_TRUE(GameOptionsService::ToggleHaptics());
    EXPECT_TRUE(Haptics::UseHaptics());
}

}  // namespace
}  // namespace BrannicTools::Core::Save
