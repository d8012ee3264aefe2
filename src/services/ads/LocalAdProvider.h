#pragma once
#include <array>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "services/ads/AdvertisementManager.h"
#include "services/ads/LocalAdSettings.h"

namespace engine {
class Button;
class Object;
class RectTransform;
class Text;
}  // namespace engine

namespace BrannicTools::Monetization {

// The advertising module behind the SDK operations, with house ads drawn in the game's own art: nothing
// leaves the machine. An interstitial is a full-screen card whose close button appears after a few seconds;
// a rewarded video is a countdown card that pays when it runs to the end and not when it is closed early; a
// banner is a strip along the bottom whose height the safe area makes room for.
//
// An ad of a kind is available while the settings fill that kind, no card shows, and its load time has
// passed (from the start, and again after each show). Times are real seconds: ads do not slow down with the
// game. Registers itself as the engine's AdvertisementManager while it lives; the cards are built by its
// template, which fills `cards`.
class LocalAdProvider : public engine::Cloneable<LocalAdProvider>, public BrannicSDK::AdvertisementManager {
  public:
    enum class Kind { Banner = 0, Interstitial = 1, Rewarded = 2 };
    enum class Showing { None, Interstitial, Rewarded };

    struct Cards {
        engine::Ref<engine::Object> interstitial;
        engine::Ref<engine::Button> interstitialClose;
        engine::Ref<engine::Object> rewarded;
        engine::Ref<engine::Button> rewardedClose;
        engine::Ref<engine::Text> rewardedCountdown;
        engine::Ref<engine::Object> banner;
        engine::Ref<engine::RectTransform> bannerStrip;
    };

    LocalAdProvider() = default;
    // A copy keeps the settings; its cards, flows and timers are its own.
    LocalAdProvider(const LocalAdProvider& other);

    Cards cards;
    LocalAdSettings settings;

    // Whether the provider has ads of a kind to give; a kind switched back on loads again first.
    void SetFill(Kind kind, bool fill);
    bool Fill(Kind kind) const;

    Showing ShowingCard() const { return _showing; }
    bool InterstitialCloseShown() const;
    float RewardedSecondsLeft() const { return _rewardedLeft; }
    // The close button of the card showing: an interstitial ends; a rewarded video ends unpaid before its
    // end.
    void CloseCard();
    float BannerHeightPixels() const;

    bool IsRewardedVideoAvailable() const override;
    bool IsInterstitialAvailable() const override;
    bool IsBannerDisplayed() const override { return _bannerShown; }
    void ShowBanner(std::function<void()> onDone = nullptr) override;
    void HideBanner() override;
    void ShowInterstitial(const std::string& placementName, std::function<void(bool)> onDone) override;
    void ShowRewardedVideo(const std::string& placementName,
                           std::function<void(bool)> rewardedFinished) override;
    void NotifyRewardedOpportunity(const std::string& placementName) override;
    void ShowTestSuite() override;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

  private:
    bool Available(Kind kind) const;
    double Now() const;
    void Finish(bool result);
    void RefreshCountdown();
    // Fill switches in the debug console, so a designer makes ads come and go.
    void RegisterDebugPage();

    std::array<double, 3> _readyAt{};
    Showing _showing = Showing::None;
    std::function<void(bool)> _onDone;
    float _shownFor = 0.f;
    float _rewardedLeft = 0.f;
    bool _bannerShown = false;
    bool _registered = false;
};

}  // namespace BrannicTools::Monetization
