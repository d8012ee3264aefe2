/*
 * Boots the game over a temporary data directory and checks the settings banner: its sound and
 * haptics toggles, its slide, and its gameplay and main menu versions. Each test begins with
 * Start, which ends the previous run, boots another over the same directory and shows the banner,
 * so a second call stands for a restart that reads what the first run saved. Open slides the
 * banner out before its toggles are tapped. The toggles, the live save and the process-wide mute
 * and haptics switches have to agree.
 */
#include <gtest/gtest.h>

#include "audio/AudioManager.h"
#include "core/Haptics.h"
#include "engine/io/TempDir.h"
#include "engine/ui/RectTransform.h"
#include "menus/widgets/MenuButton.h"
#include "menus/widgets/MenuToggleButton.h"
#include "screens/HomeScreenRun.h"
#include "screens/MenuSettings.h"

namespace Game::UI {
namespace {

using BrannicTools::AudioManager::AudioManager;
using BrannicTools::Core::Haptics;

class MenuSettingsTest : public ::testing::Test {
  protected:
    // A new run of the game over the same data directory, with the banner shown as the ready step shows it.
    MenuSettings& Start() {
        // The old run has to be gone before the new one is built: the assignment alone would
        // construct the second game while the first still existed. References from an earlier
        // Start, such as `first` below, are dead from here on.
        run.reset();
        run = std::make_unique<test::HomeScreenRun>(dir.path());
        MenuSettings* settings = MenuSettings::Instance();
        EXPECT_NE(settings, nullptr);
        settings->Show();
        run->frame();
        return *settings;
    }
    // The button toggles, so call this on a closed banner; the extra 0.1 s lets the slide finish.
    void Open(MenuSettings& settings) {
        run->tap(settings._openCloseButton->object());
        run->seconds(settings._openCloseTime + 0.1f);
    }

    // Declared before run so that it is destroyed after it: the game must not outlive its
    // directory.
    engine::test::TempDir dir{engine::test::TempDir::memoryBase()};
    std::unique_ptr<test::HomeScreenRun> run;
};

TEST_F(MenuSettingsTest, SoundAndHapticsOffTakeEffectAtOnceAndSurviveARestart) {
    MenuSettings& first = Start();
    ASSERT_FALSE(AudioManager::IsMuted());
    ASSERT_TRUE(Haptics::UseHaptics());
    Open(first);
    ASSERT_TRUE(first.IsOpened());
    run->tap(first._soundToggle->object());
    EXPECT_TRUE(AudioManager::IsMuted()) << "muted at once";
    run->tap(first._hapticToggle->object());
    EXPECT_FALSE(Haptics::UseHaptics());
    EXPECT_FALSE(run->save->SoundState);
    EXPECT_FALSE(run->save->HapticsState);

    // Restart: the process-wide switches are back at their defaults until the banner applies the save.
    run.reset();
    ASSERT_FALSE(AudioManager::IsMuted());
    MenuSettings& second = Start();
    EXPECT_TRUE(AudioManager::IsMuted());
    EXPECT_FALSE(Haptics::UseHaptics());
    EXPECT_FALSE(second._soundToggle->IsOn());
    EXPECT_FALSE(second._hapticToggle->IsOn());

    // And back on, which also lasts.
    Open(second);
    run->tap(second._soundToggle->object());
    run->tap(second._hapticToggle->object());
    EXPECT_FALSE(AudioManager::IsMuted());
    EXPECT_TRUE(Haptics::UseHaptics());
    MenuSettings& third = Start();
    EXPECT_FALSE(AudioManager::IsMuted());
    EXPECT_TRUE(Haptics::UseHaptics());
    EXPECT_TRUE(third._soundToggle->IsOn());
}

TEST_F(MenuSettingsTest, BannerSlidesOpenAndShutAndEveryOpeningStartsClosed) {
    MenuSettings& settings = Start();
    engine::RectTransform& banner = *settings._bannerTransform;
    // With equal positions the checks below could not tell a moved banner from a still one.
    ASSERT_NE(settings._bannerOpenedPosition, settings._bannerClosedPosition);
    EXPECT_EQ(banner.anchoredPosition(), settings._bannerClosedPosition);

    run->tap(settings._openCloseButton->object());
    run->seconds(settings._openCloseTime * 0.5f);
    const glm::vec2 halfway = banner.anchoredPosition();
    EXPECT_NE(halfway, settings._bannerClosedPosition);
    EXPECT_NE(halfway, settings._bannerOpenedPosition);
    run->seconds(settings._openCloseTime);
    EXPECT_EQ(banner.anchoredPosition(), settings._bannerOpenedPosition) << "ends exactly on its position";

    // Closing half-way, then opening again, turns the move around from where the banner is.
    run->tap(settings._openCloseButton->object());
    run->seconds(settings._openCloseTime * 0.3f);
    // The flag turns with the tap, not at the end of the slide: only 0.3 of the closing time has
    // passed here.
    EXPECT_FALSE(settings.IsOpened());
    run->tap(settings._openCloseButton->object());
    run->seconds(settings._openCloseTime + 0.1f);
    EXPECT_TRUE(settings.IsOpened());
    EXPECT_EQ(banner.anchoredPosition(), settings._bannerOpenedPosition);

    settings.HideImmediately();
    settings.Show();
    run->frame();
    EXPECT_FALSE(settings.IsOpened());
    EXPECT_EQ(banner.anchoredPosition(), settings._bannerClosedPosition);
    // The hide dropped the old listeners: one tap opens once.
    run->tap(settings._openCloseButton->object());
    // Two listeners would open and close it in the same tap and leave this false.
    EXPECT_TRUE(settings.IsOpened());
}

TEST_F(MenuSettingsTest, VersionsDifferInHeightAndInTheHomeButton) {
    MenuSettings& settings = Start();
    settings.SetGameplayVersion();
    run->seconds(MenuSettings::kVersionMoveSeconds + 0.1f);
    EXPECT_FLOAT_EQ(settings._positionTransform->anchoredPosition().y, MenuSettings::kGameplayY);
    EXPECT_TRUE(settings._homeButton->object().activeSelf());
    EXPECT_TRUE(settings._homeButtonSeparator->activeSelf());

    // Comes after the gameplay version, so the home button and its separator have to be switched
    // off, not merely found off.
    settings.SetMainMenuVersion();
    run->seconds(MenuSettings::kVersionMoveSeconds + 0.1f);
    EXPECT_FLOAT_EQ(settings._positionTransform->anchoredPosition().y, MenuSettings::kMainMenuY);
    EXPECT_FALSE(settings._homeButton->object().activeSelf());
    EXPECT_FALSE(settings._homeButtonSeparator->activeSelf());
}

}  // namespace
}  // namespace Game::UI
