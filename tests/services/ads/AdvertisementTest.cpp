/*
 * Runs the advertisement service over the local ad provider in a real engine and steps simulated
 * time to see what callers are told. A test starts a rig for one build type, advances past the
 * load time, asks for an ad and compares the callback result, the card on show, the log and the
 * watch times. Those watch times are static and outlive a rig, so tests set them or read them
 * first instead of assuming zero.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/BuildSetting.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "menus/widgets/SafeArea.h"
#include "services/ads/Advertisement.h"
#include "services/ads/LocalAdProvider.h"
#include "services/ads/RewardedVideoButton.h"

namespace BrannicTools::Monetization {
namespace {

using BuildTypes = Core::BuildSetting::BuildTypes;
using Kind = LocalAdProvider::Kind;

// Simulated seconds per engine frame, and so the finest step by which a test can place an event.
constexpr float kFrame = 0.05f;

// The service over the local provider (without its cards), in a build of the given type. Ads load in one
// second and a rewarded video lasts two.
struct AdsRig {
    // The build type is initialized before the service exists, because the service takes its log
    // and no-ads switches from it. The provider's object stays inactive until its settings are in
    // place, so it does not become active with the defaults. The closing frame leaves the clock at
    // 0.05 s, which counts towards the load time.
    void Start(BuildTypes type, LocalAdSettings settings = Quick()) {
        _build.buildType = type;
        _build.Initialize();
        engine::Object* sdk = _engine.createObject("HouseAds");
        sdk->setActive(false);
        _provider = sdk->addComponent<LocalAdProvider>();
        _provider->settings = settings;
        sdk->setActive(true);
        _ads = _engine.createObject("Advertisement")->addComponent<Advertisement>();
        Advance(kFrame);
    }

    static LocalAdSettings Quick() {
        LocalAdSettings settings;
        settings.loadSeconds = 1.f;
        settings.rewardedSeconds = 2.f;
        settings.interstitialCloseDelay = 1.f;
        return settings;
    }

    // Runs whole frames until the time is covered. The small tolerance absorbs float error in the
    // running sum, so 1 s is 20 frames and not sometimes 21; 1.05 s is 21 frames.
    void Advance(float seconds) {
        for (float t = 0.f; t < seconds - 1e-4f; t += kFrame) _engine.frame(kFrame);
    }

    engine::Engine _engine;
    Core::BuildSetting _build;
    // Both point at components created in _engine and stay null until Start has run.
    LocalAdProvider* _provider = nullptr;
    Advertisement* _ads = nullptr;
};

// Puts the rig's members directly in reach of the tests. GoogleTest wants one fixture class per
// suite, so the plain TESTs that build their own rig use the suite name Advertisement instead.
class AdvertisementTest : public ::testing::Test, public AdsRig {};

TEST_F(AdvertisementTest, UaBuildSkipsBannersAndInterstitialsAndPaysRewardedWithoutAVideo) {
    Start(BuildTypes::UA);
    // Past the one-second load, so the refusals below come from the build type and not from a
    // missing ad.
    Advance(1.5f);
    EXPECT_TRUE(_ads->DebugNoAds());
    ASSERT_TRUE(_ads->IsInterstitialAvailable());
    // An optional tells a callback that was not called from one called with false. No frame runs
    // before the checks, so both answers must come during the calls themselves.
    std::optional<bool> interstitial, rewarded;
    _ads->ShowBanner();
    _ads->ShowInterstitial("level_end", [&](bool shown) { interstitial = shown; });
    _ads->ShowRewardedVideo("bonus", [&](bool watched) { rewarded = watched; });
    EXPECT_FALSE(_provider->IsBannerDisplayed());
    EXPECT_EQ(interstitial, std::optional<bool>(false));
    EXPECT_EQ(rewarded, std::optional<bool>(true));
    EXPECT_EQ(_provider->ShowingCard(), LocalAdProvider::Showing::None);
}

TEST(Advertisement, BuildTypeSetsTheLogAndNoAdsSwitches) {
    struct Case {
        BuildTypes type;
        bool log;
        bool noAds;
    };
    for (const Case c :
         {Case{BuildTypes::Development, true, false}, Case{BuildTypes::UA, false, true},
          Case{BuildTypes::SoftLaunch, false, false}, Case{BuildTypes::Launch, false, false}}) {
        // Capturing has to begin before Start, which is when the Awake line is logged. That line
        // appears in all four builds, while the Propose line follows the log switch.
        engine::LogCapture log;
        AdsRig fixture;
        fixture.Start(c.type);
        fixture._ads->NotifyRewardedOpportunity("shop");
        EXPECT_EQ(fixture._ads->_debugEnableLog, c.log);
        EXPECT_EQ(fixture._ads->DebugNoAds(), c.noAds);
        EXPECT_TRUE(log.contains("[Advertisement] Awake"));
        EXPECT_EQ(log.contains("[QuenManager.Advertisement] [Rewarded] Propose -> PLACEMENT shop"), c.log);
    }
}

TEST_F(AdvertisementTest, EachAvailabilityChangeRaisesOneEvent) {
    engine::LogCapture log;
    Start(BuildTypes::Development);
    std::vector<bool> interstitial, rewarded;
    // Connected at 0.05 s, before the ads finish loading, so the first change to available is seen
    // too.
    const auto interstitialListener =
        _ads->InterstitialAvailable.connect([&](bool a) { interstitial.push_back(a); });
    const auto rewardedListener =
        _ads->RewardedVideoAvailable.connect([&](bool a) { rewarded.push_back(a); });
    Advance(3.f);  // loaded after one second, then unchanged for two loop rounds
    EXPECT_EQ(interstitial, std::vector<bool>{true});
    EXPECT_EQ(rewarded, std::vector<bool>{true});
    // Only the rewarded kind loses its fill; the interstitial list must stay at its single entry.
    _provider->SetFill(Kind::Rewarded, false);
    Advance(2.f);
    _provider->SetFill(Kind::Rewarded, true);  // loads again before it comes back
    Advance(2.5f);
    EXPECT_EQ(rewarded, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(interstitial, std::vector<bool>{true});
    // One loss against two gains: the initial state, before anything has loaded, is not reported
    // as a loss.
    EXPECT_EQ(log.count("[QuenManager.Advertisement] [Rewarded] Becomes Not Available"), 1);
    EXPECT_EQ(log.count("[QuenManager.Advertisement] [Rewarded] Becomes Available"), 2);
}

TEST_F(AdvertisementTest, RewardedWithoutAVideoFailsAndKeepsTheTimestamps) {
    Start(BuildTypes::SoftLaunch);
    Advance(0.5f);  // not loaded yet
    // A known value that differs from the clock, which stands at about 0.55 s here, so a wrongly
    // made stamp would show.
    Advertisement::LastAdsWatchedAt = Advertisement::LastRewardedWatchedAt = 0.25;
    std::optional<bool> watched;
    _ads->ShowRewardedVideo("bonus", [&](bool w) { watched = w; });
    EXPECT_EQ(watched, std::optional<bool>(false));
    EXPECT_DOUBLE_EQ(Advertisement::LastAdsWatchedAt, 0.25);
    EXPECT_DOUBLE_EQ(Advertisement::LastRewardedWatchedAt, 0.25);
}

// The local provider pays a rewarded video watched to its end, not one closed early, and stamps both.
TEST_F(AdvertisementTest, RewardedVideoPaysOnlyWhenWatchedToTheEnd) {
    engine::LogCapture log;
    Start(BuildTypes::Development);
    Advance(1.f);
    std::vector<bool> results;
    _ads->ShowRewardedVideo("bonus", [&](bool w) { results.push_back(w); });
    EXPECT_EQ(_provider->ShowingCard(), LocalAdProvider::Showing::Rewarded);
    EXPECT_FALSE(_provider->IsRewardedVideoAvailable());  // nothing new while one shows
    // Half of the two-second video, so closing the card now counts as cancelled.
    Advance(1.f);
    _provider->CloseCard();
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_TRUE(log.contains("[QuenManager.Advertisement] [Rewarded] Cancelled -> PLACEMENT bonus"));
    // A cancelled video still moves the watch time; only the result passed to the callback is
    // false.
    const double cancelledAt = Advertisement::LastRewardedWatchedAt;
    EXPECT_NEAR(cancelledAt, _engine.time().time(), 1e-6);

    Advance(1.f);  // loads again
    _ads->ShowRewardedVideo("bonus", [&](bool w) { results.push_back(w); });
    // One or two frames more than the video's two seconds, after which the card goes away without
    // CloseCard.
    Advance(2.1f);
    EXPECT_EQ(results, (std::vector<bool>{false, true}));
    EXPECT_EQ(_provider->ShowingCard(), LocalAdProvider::Showing::None);
    EXPECT_TRUE(log.contains("[QuenManager.Advertisement] [Rewarded] Completed -> PLACEMENT bonus"));
    EXPECT_GT(Advertisement::LastRewardedWatchedAt, cancelledAt);
    EXPECT_DOUBLE_EQ(Advertisement::LastAdsWatchedAt, Advertisement::LastRewardedWatchedAt);
}

TEST_F(AdvertisementTest, InterstitialClosesOnlyOnceItsCloseButtonShows) {
    Start(BuildTypes::Launch);
    Advance(1.f);
    // The interstitial is loaded by now, so the first false can only come from the veto. Lifting
    // it lets the next call through.
    bool vetoed = true;
    _ads->CanPlayInterstitial = [&] { return !vetoed; };
    std::vector<bool> results;
    _ads->ShowInterstitial("level_end", [&](bool shown) { results.push_back(shown); });
    EXPECT_EQ(results, std::vector<bool>{false});
    vetoed = false;
    // This callback is answered when the card closes, not when it opens, so results still holds
    // one entry until the second CloseCard.
    _ads->ShowInterstitial("level_end", [&](bool shown) { results.push_back(shown); });
    _provider->CloseCard();  // too early: no close button yet
    EXPECT_EQ(_provider->ShowingCard(), LocalAdProvider::Showing::Interstitial);
    // One frame beyond the one-second close delay set in Quick.
    Advance(1.05f);
    EXPECT_TRUE(_provider->InterstitialCloseShown());
    _provider->CloseCard();
    EXPECT_EQ(results, (std::vector<bool>{false, true}));
    EXPECT_NEAR(Advertisement::LastInterstitialWatchedAt, _engine.time().time(), 1e-6);
}

TEST_F(AdvertisementTest, BannerMovesTheSafeArea) {
    Start(BuildTypes::Launch);
    // Only Start's single frame has run, so the banner does not wait for the load time of the
    // other ads.
    _ads->ShowBanner();
    EXPECT_TRUE(_ads->IsBannerDisplayed());
    EXPECT_FLOAT_EQ(Menus::Utils::SafeArea::AdsHeight(), _provider->BannerHeightPixels());
    // Without this the height comparison above would also pass with both sides at zero.
    EXPECT_GT(_provider->BannerHeightPixels(), 0.f);
    _ads->HideBanner();
    EXPECT_FLOAT_EQ(Menus::Utils::SafeArea::AdsHeight(), 0.f);
}

TEST(Advertisement, NoneFillsNothing) {
    AdsRig none;
    none.Start(BuildTypes::Launch, LocalAdSettings::None());
    none.Advance(3.f);
    none._ads->ShowBanner();
    EXPECT_FALSE(none._ads->IsBannerDisplayed());
    EXPECT_FALSE(none._ads->IsInterstitialAvailable());
    EXPECT_FALSE(none._ads->IsRewardedVideoAvailable());
}

TEST_F(AdvertisementTest, RegainingFocusMovesOnlyTheLastAdTime) {
    Start(BuildTypes::Launch);
    Advance(1.f);
    // Earlier tests in the same process may have left values here, so the check is that they do
    // not change, not that they are zero.
    const double interstitial = Advertisement::LastInterstitialWatchedAt;
    const double rewarded = Advertisement::LastRewardedWatchedAt;
    _engine.notifyFocus(false);
    Advance(1.f);
    _engine.notifyFocus(true);
    EXPECT_NEAR(Advertisement::LastAdsWatchedAt, _engine.time().time(), 1e-6);
    EXPECT_GT(Advertisement::LastAdsWatchedAt, interstitial);
    EXPECT_DOUBLE_EQ(Advertisement::LastInterstitialWatchedAt, interstitial);
    EXPECT_DOUBLE_EQ(Advertisement::LastRewardedWatchedAt, rewarded);
}

// A video that becomes available two seconds after the button appears turns it ready within one CHECK_DELAY.
TEST_F(AdvertisementTest, RewardedButtonTurnsReadyWithinOneCheckOfAvailability) {
    LocalAdSettings settings = Quick();
    settings.loadSeconds = 2.f;
    Start(BuildTypes::Launch, settings);
    engine::Object* object = _engine.createObject("Rv");
    // Kept inactive until the button, the placement name and both child objects are set, so the
    // component finds them when it is activated.
    object->setActive(false);
    auto* button = object->addComponent<engine::Button>();
    auto* rv = object->addComponent<Menus::Utils::RewardedVideoButton>();
    rv->PlacementName = "shop";
    rv->_readyObject = _engine.createObject("Ready", object);
    rv->_fetchingObject = _engine.createObject("Fetching", object);
    object->setActive(true);
    EXPECT_FALSE(rv->IsReady());
    EXPECT_FALSE(button->interactable());
    EXPECT_TRUE(rv->_fetchingObject->activeSelf());

    // Stays at -1 if the event does not come, which then fails the ASSERT_GE below.
    double readyAt = -1.0;
    const auto readyListener = rv->RvBecameReady.connect([&] { readyAt = _engine.time().unscaledTime(); });
    const double availableAt = 2.0;  // the provider started at time 0
    Advance(4.f);
    ASSERT_GE(readyAt, availableAt);
    EXPECT_LE(readyAt, availableAt + Menus::Utils::RewardedVideoButton::CHECK_DELAY + kFrame);
    EXPECT_TRUE(rv->IsReady());
    EXPECT_TRUE(button->interactable());
    EXPECT_TRUE(rv->_readyObject->activeSelf());

    int successes = 0;
    const auto successListener = rv->RvSuccessed.connect([&] { ++successes; });
    button->press();
    EXPECT_FALSE(button->interactable());
    // Long enough for the two-second video to end, but the next one also needs about two seconds
    // to load, so the button is not ready again yet.
    Advance(2.1f);
    EXPECT_EQ(successes, 1);
    EXPECT_FALSE(rv->IsReady());  // checking for the next one
}

}  // namespace
}  // namespace BrannicTools::Monetization
