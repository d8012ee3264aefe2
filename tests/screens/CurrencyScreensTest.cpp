/*
 * Drives the currency counter on a running home screen, with time advanced by frames. A refresh
 * runs the shown number to its target, and one given a position also launches an object that flies
 * to the icon. Hiding the counter stops it from taking refreshes and clears the objects still in
 * flight.
 */
#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/io/TempDir.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "screens/CurrencyObject.h"
#include "screens/HomeScreenRun.h"
#include "screens/MenuCurrencyInfo.h"

namespace Game::UI {
namespace {

class CurrencyScreensTest : public ::testing::Test {
  protected:
    // The counter has to be shown before a test refreshes it, since a hidden one ignores that.
    void SetUp() override {
        run = std::make_unique<test::HomeScreenRun>(dir.path());
        info = MenuCurrencyInfo::Instance();
        ASSERT_NE(info, nullptr);
        info->Show();
        run->frame();
    }
    std::string Shown() const { return info->_valueText->text(); }

    engine::test::TempDir dir{engine::test::TempDir::memoryBase()};
    std::unique_ptr<test::HomeScreenRun> run;
    MenuCurrencyInfo* info = nullptr;
};

TEST_F(CurrencyScreensTest, CounterRunsToItsTargetAndShowsWholeCoins) {
    // The fraction is cut, not rounded: 10.75 shows as 10.
    info->SetInstantly(10.75f);
    EXPECT_EQ(Shown(), "10");
    info->Refresh(20.f);
    run->seconds(MenuCurrencyInfo::REFRESH_TIME * 0.5f);
    const int halfway = std::stoi(Shown());
    EXPECT_GT(halfway, 10);
    EXPECT_LT(halfway, 20);
    // One and a half refresh times have now passed, so the run must have ended, on exactly 20 and
    // not near it.
    run->seconds(MenuCurrencyInfo::REFRESH_TIME);
    EXPECT_EQ(info->Value(), 20.f) << "ends exactly on the target";
    EXPECT_EQ(Shown(), "20");
    EXPECT_EQ(info->_bounceTransform->transform().localScale(), glm::vec3(1.f)) << "the bounce is over";

    // A hidden counter ignores refreshes.
    info->HideImmediately();
    info->Refresh(50.f);
    // Longer than a full run, so a refresh that had been accepted would show by now.
    run->seconds(MenuCurrencyInfo::REFRESH_TIME + 0.1f);
    EXPECT_EQ(info->Value(), 20.f);
}

TEST_F(CurrencyScreensTest, FlyInsLandOnTheIconAndAreClearedWhenTheCounterHides) {
    info->Refresh(5.f, glm::vec3(0.f));
    ASSERT_EQ(info->LiveCurrencyObjects(), 1u);
    // Its flight lasts 0.15 s of physics steps, then it reports its landing and goes.
    run->seconds(0.3f);
    EXPECT_EQ(info->LiveCurrencyObjects(), 0u);

    // Both start with no frame between them, so two objects are in flight when the counter hides.
    info->Refresh(9.f, glm::vec3(0.f));
    info->Refresh(12.f, glm::vec3(0.f));
    ASSERT_EQ(info->LiveCurrencyObjects(), 2u);
    info->HideImmediately();
    EXPECT_EQ(info->LiveCurrencyObjects(), 0u);
    run->frame();
    EXPECT_EQ(info->object().getComponentInChildren<CurrencyObject>(true), nullptr) << "destroyed at once";
}

}  // namespace
}  // namespace Game::UI
