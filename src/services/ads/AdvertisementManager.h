#pragma once
#include <functional>
#include <string>

#include "engine/core/Event.h"

namespace BrannicSDK {

// The publisher SDK's advertising module: what the game's advertising layer calls, and all it relies on.
// Whatever provides it registers as the engine service; the game has one local provider of house ads.
class AdvertisementManager {
  public:
    virtual ~AdvertisementManager() = default;

    // The provider of the running engine, or null (no ads at all).
    static AdvertisementManager* Current();

    virtual bool IsRewardedVideoAvailable() const = 0;
    virtual bool IsInterstitialAvailable() const = 0;
    virtual bool IsBannerDisplayed() const = 0;
    virtual void ShowBanner(std::function<void()> onDone = nullptr) = 0;
    virtual void HideBanner() = 0;
    // onDone is called once when the interstitial flow has ended.
    virtual void ShowInterstitial(const std::string& placementName, std::function<void(bool)> onDone) = 0;
    // rewardedFinished is called once: true when watched to the reward, false when closed early or failed.
    virtual void ShowRewardedVideo(const std::string& placementName,
                                   std::function<void(bool)> rewardedFinished) = 0;
    virtual void NotifyRewardedOpportunity(const std::string& placementName) = 0;
    virtual void ShowTestSuite() = 0;

    // The banner's height in screen pixels, each time it changes (0 once it is hidden).
    engine::Event<float> OnBannerHeightChange;
};

}  // namespace BrannicSDK
