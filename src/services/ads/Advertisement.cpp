/*
 * Stands between the game and the SDK's ad module, which it looks up anew for each request. Awake
 * connects the banner height and sets the switches from the build type; Start then normally calls
 * Initialize, which starts the polling loop and resets the time stamps. The loop compares the
 * SDK's answers with stored flags and raises an event only on a change. Show requests go to the
 * SDK with a wrapped callback that stamps the end time before calling the caller's own.
 */
#include "services/ads/Advertisement.h"

#include "core/BuildSetting.h"
#include "debug/DebugPage.h"
#include "debug/DebugRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "menus/widgets/SafeArea.h"
#include "services/ads/AdvertisementManager.h"

namespace BrannicTools::Monetization {
namespace {

const char* Availability(bool available) {
    return available ? "Available" : "Not Available";
}

// Drops the fraction: 12.9 becomes "12 s".
std::string Seconds(double seconds) {
    return std::to_string(static_cast<long long>(seconds)) + " s";
}

}  // namespace

BrannicSDK::AdvertisementManager* Advertisement::Sdk() {
    return BrannicSDK::AdvertisementManager::Current();
}

void Advertisement::Awake() {
    Core::Singleton<Advertisement>::Awake();
    // A second instance stops here, so it neither connects to the SDK nor changes its switches.
    if (Instance() != this) return;
    if (BrannicSDK::AdvertisementManager* sdk = Sdk()) {
        _bannerHeightConnection =
            sdk->OnBannerHeightChange.connect(lifetime(), [this](float h) { UpdateSafeArea(h); });
    }
    using BuildTypes = Core::BuildSetting::BuildTypes;
    if (const Core::BuildSetting* build = Core::BuildSetting::Instance()) {
        const BuildTypes type = build->BuildType();
        // Within this range both switches are overwritten, whatever was set before: Development
        // gives logs with ads, UA gives no logs and no ads. A value outside it leaves them as they
        // were.
        if (type >= BuildTypes::Development && type <= BuildTypes::Launch) {
            _debugEnableLog = type == BuildTypes::Development;
            _debugNoAds = type == BuildTypes::UA;
        }
    }
    engine::Log::info("[Advertisement] Awake");
}

void Advertisement::Start() {
    if (_autoInitAtStart) Initialize(false);
}

void Advertisement::OnDestroy() {
    // The connection and the page's entries refer to this object, so both are let go before the
    // base class finishes.
    _bannerHeightConnection.release();
    _debugPage.reset();
    Core::Singleton<Advertisement>::OnDestroy();
}

// A repeated call does nothing unless forced. A forced one registers the page again, resets the
// stamps and restarts polling.
void Advertisement::Initialize(bool force) {
    if (_isInitialised && !force) return;
    _isInitialised = true;
    RegisterDebugPage();
    // The stamps start at the present time, so anyone measuring the time since the last ad counts
    // from here and not from zero.
    const double now = AdsTime();
    LastInterstitialWatchedAt = now;
    LastRewardedWatchedAt = now;
    LastAdsWatchedAt = now;
    _lastCheckTime = static_cast<float>(now);
    // Without this, a forced call would leave two loops polling side by side.
    if (_loop) stopRoutine(_loop);
    _loop = startRoutine(AvailabilityLoop());
}

// Checks at once, then after each wait. The interval is read anew every round, so a change takes
// effect from the next wait.
engine::Routine Advertisement::AvailabilityLoop() {
    while (true) {
        CheckInterstitialAvailablity();
        CheckRewardVideoAvailablity();
        co_await engine::WaitSeconds{_checkAdsAvailabilityEvery};
    }
}

// The flag starts false, so an ad that is unavailable from the start is not announced. It is
// stored before the event is raised, so a listener that checks again finds no change and does not
// set off a second announcement.
void Advertisement::CheckInterstitialAvailablity() {
    const bool available = IsInterstitialAvailable();
    if (available == _isInterstitialAvailable) return;
    _isInterstitialAvailable = available;
    InterstitialAvailable(available);
    AdsManagerDebug(std::string("[Interstitial] Becomes ") + Availability(available));
}

void Advertisement::CheckRewardVideoAvailablity() {
    const bool available = IsRewardedVideoAvailable();
    if (available == _isRewardedVideoAvailable) return;
    _isRewardedVideoAvailable = available;
    RewardedVideoAvailable(available);
    AdsManagerDebug(std::string("[Rewarded] Becomes ") + Availability(available));
}

// Records the request even when there is no SDK. BannerRequested returns this record, while
// IsBannerDisplayed asks the SDK.
void Advertisement::ShowBanner(bool /*force*/) {
    if (_debugNoAds) return;
    AdsManagerDebug("[Banner] Show");
    if (BrannicSDK::AdvertisementManager* sdk = Sdk()) sdk->ShowBanner();
    _isBannerDisplayed = true;
}

void Advertisement::HideBanner() {
    if (_debugNoAds) return;
    AdsManagerDebug("[Banner] Hide");
    if (BrannicSDK::AdvertisementManager* sdk = Sdk()) sdk->HideBanner();
    _isBannerDisplayed = false;
}

void Advertisement::ShowInterstitial(const std::string& placement, std::function<void(bool)> callback) {
    // Brings the announced state up to date first, as the last poll may be up to a whole interval
    // old.
    CheckInterstitialAvailablity();
    BrannicSDK::AdvertisementManager* sdk = Sdk();
    // An unset veto allows the ad. With no SDK, in no-ads mode or on a veto, the caller gets false
    // straight away and no stamp moves.
    if (!_debugNoAds && sdk && (!CanPlayInterstitial || CanPlayInterstitial())) {
        AdsManagerDebug("[Interstitial] Show -> PLACEMENT " + placement);
        // The service may be gone when the ad ends; its static timestamps are kept either way.
        sdk->ShowInterstitial(placement, [self = engine::Ref<Advertisement>(this), placement,
                                          callback = std::move(callback)](bool) {
            if (Advertisement* ads = self.get()) {
                ads->AdsManagerDebug("[Interstitial] Completed -> PLACEMENT " + placement);
                LastAdsWatchedAt = ads->AdsTime();
                LastInterstitialWatchedAt = LastAdsWatchedAt;
            }
            // Outside the check above, so the caller hears of the end even when the service has
            // gone.
            if (callback) callback(true);
        });
        return;
    }
    if (callback) callback(false);
}

void Advertisement::ShowRewardedVideo(const std::string& placement, std::function<void(bool)> callback) {
    CheckRewardVideoAvailablity();
    BrannicSDK::AdvertisementManager* sdk = Sdk();
    // Tested before no-ads mode, so that mode pays only when a video could have been shown.
    if (!sdk || !sdk->IsRewardedVideoAvailable()) {
        if (callback) callback(false);
        return;
    }
    if (_debugNoAds) {
        if (callback) callback(true);
        return;
    }
    AdsManagerDebug("[Rewarded] Show -> PLACEMENT " + placement);
    sdk->ShowRewardedVideo(placement, [self = engine::Ref<Advertisement>(this), placement,
                                       callback = std::move(callback)](bool watched) {
        if (Advertisement* ads = self.get()) {
            ads->AdsManagerDebug(
                (watched ? "[Rewarded] Completed -> PLACEMENT " : "[Rewarded] Cancelled -> PLACEMENT ") +
                placement);
            // A cancelled video moves the stamps as well, since the player has still been through
            // an ad.
            LastAdsWatchedAt = ads->AdsTime();
            LastRewardedWatchedAt = LastAdsWatchedAt;
        }
        // The SDK's answer is passed on unchanged, so a reward depends on the video being watched
        // to its end.
        if (callback) callback(watched);
    });
}

void Advertisement::NotifyRewardedOpportunity(const std::string& placement) {
    AdsManagerDebug("[Rewarded] Propose -> PLACEMENT " + placement);
    if (BrannicSDK::AdvertisementManager* sdk = Sdk()) sdk->NotifyRewardedOpportunity(placement);
}

bool Advertisement::IsBannerDisplayed() const {
    const BrannicSDK::AdvertisementManager* sdk = Sdk();
    return sdk && sdk->IsBannerDisplayed();
}

bool Advertisement::IsInterstitialAvailable() const {
    const BrannicSDK::AdvertisementManager* sdk = Sdk();
    return sdk && sdk->IsInterstitialAvailable();
}

bool Advertisement::IsRewardedVideoAvailable() const {
    const BrannicSDK::AdvertisementManager* sdk = Sdk();
    return sdk && sdk->IsRewardedVideoAvailable();
}

void Advertisement::ShowAdsIntegration() {
    if (BrannicSDK::AdvertisementManager* sdk = Sdk()) sdk->ShowTestSuite();
}

// The stamps all use this clock, so they can be compared with each other and with a fresh reading.
double Advertisement::AdsTime() const {
    return engine().time().time();
}

// A height that arrives while no banner is displayed counts as zero, so the screens get their full
// space back.
void Advertisement::UpdateSafeArea(float bannerHeight) {
    Menus::Utils::SafeArea::AdsHeightChanged(IsBannerDisplayed() ? bannerHeight : 0.f);
}

// Coming back to the game counts as an ad just ended for the overall stamp only; the stamps for
// each kind stay.
void Advertisement::OnApplicationFocus(bool focused) {
    if (focused) LastAdsWatchedAt = AdsTime();
}

void Advertisement::AdsManagerDebug(const std::string& text) const {
    if (_debugEnableLog) engine::Log::info(LOG_PREFIX + text);
}

// The texts and the toggle read the live fields each time they are asked. The buttons use the same
// public methods as the game, so no-ads mode applies to them too.
void Advertisement::RegisterDebugPage() {
    _debugPage = Debug::DebugRegistry::Register("Ads", lifetime());
    if (!_debugPage) return;
    _debugPage->AddText("Status", [this] {
        return std::string("banner ") + (IsBannerDisplayed() ? "shown" : "hidden") + ", interstitial " +
               Availability(_isInterstitialAvailable) + ", rewarded " +
               Availability(_isRewardedVideoAvailable);
    });
    _debugPage->AddText("Last watched", [this] {
        return "any " + Seconds(LastAdsWatchedAt) + ", interstitial " + Seconds(LastInterstitialWatchedAt) +
               ", rewarded " + Seconds(LastRewardedWatchedAt);
    });
    _debugPage->AddToggle(
        "No-ads mode", [this] { return _debugNoAds; }, [this](bool on) { _debugNoAds = on; });
    _debugPage->AddButton("Show banner", [this] { ShowBanner(); });
    _debugPage->AddButton("Hide banner", [this] { HideBanner(); });
    _debugPage->AddButton("Show interstitial", [this] {
        ShowInterstitial("debug_console", [](bool shown) {
            engine::Log::info(std::string("[Debug] interstitial ") + (shown ? "shown" : "not shown"));
        });
    });
    _debugPage->AddButton("Show rewarded video", [this] {
        ShowRewardedVideo("debug_console", [](bool watched) {
            engine::Log::info(std::string("[Debug] rewarded video ") +
                              (watched ? "watched: reward granted" : "not watched"));
        });
    });
    _debugPage->AddButton("Ads integration", [this] { ShowAdsIntegration(); });
}

}  // namespace BrannicTools::Monetization
