#pragma once
#include <functional>
#include <memory>
#include <string>

#include "core/Singleton.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"

namespace BrannicTools::Debug {
class DebugPage;
}

namespace BrannicSDK {
class AdvertisementManager;
}

namespace BrannicTools::Monetization {

// The game's advertising service over the SDK's advertising module: banners, interstitials and rewarded
// videos by placement, the availability of each kind polled and announced as it changes, when ads were last
// watched, and room for the banner in the screens' safe area. The build type sets the switches: a Development
// build writes the diagnostic log lines, a UA build shows no ads (a rewarded video then pays without one).
// Shows itself in the debug console.
class Advertisement : public Core::Singleton<Advertisement> {
  public:
    static constexpr const char* LOG_PREFIX = "[QuenManager.Advertisement] ";

    bool _disableAllAdsInEditor = false;
    bool _autoInitAtStart = true;
    float _checkAdsAvailabilityEvery = 1.f;
    bool _debugEnableLog = false;
    bool _debugShowDebugger = false;

    // Game time in seconds when an ad of each kind (of any kind) last ended; kept across services.
    static inline double LastInterstitialWatchedAt = 0.0;
    static inline double LastRewardedWatchedAt = 0.0;
    static inline double LastAdsWatchedAt = 0.0;

    engine::Event<bool> BannerDisplayed;
    engine::Event<bool> InterstitialAvailable;
    engine::Event<bool> RewardedVideoAvailable;

    // Optional vetoes set by the owner; unset allows.
    std::function<bool()> CanPlayInterstitial;
    std::function<bool()> CanPlayRewarded;

    bool IsInitialised() const { return _isInitialised; }
    bool DebugNoAds() const { return _debugNoAds; }
    void SetDebugNoAds(bool noAds) { _debugNoAds = noAds; }
    bool BannerRequested() const { return _isBannerDisplayed; }

    void Initialize(bool force);
    void ShowBanner(bool force = false);
    void HideBanner();
    void ShowInterstitial(const std::string& placement, std::function<void(bool)> callback);
    void ShowRewardedVideo(const std::string& placement, std::function<void(bool)> callback);
    void NotifyRewardedOpportunity(const std::string& placement);
    void CheckInterstitialAvailablity();
    void CheckRewardVideoAvailablity();

    // The SDK's live answers (false without an SDK).
    bool IsBannerDisplayed() const;
    bool IsInterstitialAvailable() const;
    bool IsRewardedVideoAvailable() const;
    void ShowAdsIntegration();
    double AdsTime() const;
    void UpdateSafeArea(float bannerHeight);
    void AdsManagerDebug(const std::string& text) const;

    void Awake() override;
    void Start() override;
    void OnApplicationFocus(bool focused) override;
    void OnDestroy() override;

  private:
    static BrannicSDK::AdvertisementManager* Sdk();
    engine::Routine AvailabilityLoop();
    void RegisterDebugPage();

    bool _isBannerDisplayed = false;
    bool _isInterstitialAvailable = false;
    bool _isRewardedVideoAvailable = false;
    bool _debugNoAds = false;
    bool _isInitialised = false;
    float _lastCheckTime = 0.f;
    engine::RoutineHandle _loop;
    // Safe whichever of the service and the provider goes first.
    engine::ScopedConnection _bannerHeightConnection;
    std::shared_ptr<Debug::DebugPage> _debugPage;
};

}  // namespace BrannicTools::Monetization
