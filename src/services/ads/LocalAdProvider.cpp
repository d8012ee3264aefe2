/*
 * Plays the part of the ad SDK with cards built into the game. Awake registers it as the service
 * if there is none yet and starts a pretend loading time for each kind. An interstitial or
 * rewarded request shows its card and stores the callback, Update runs the card's clock, and
 * Finish hides the card, starts the next load and reports the result. Only one of these two can be
 * up at a time, tracked by _showing; the banner is separate and can stay beneath them.
 */
#include "services/ads/LocalAdProvider.h"

#include <cmath>

#include "debug/DebugPage.h"
#include "debug/DebugRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace BrannicTools::Monetization {
namespace {

void SetActive(const engine::Ref<engine::Object>& object, bool active) {
    if (object) object->setActive(active);
}

}  // namespace

// Only the settings are copied. A clone starts unregistered, with no card showing and no callback
// to answer.
LocalAdProvider::LocalAdProvider(const LocalAdProvider& other)
    : engine::Cloneable<LocalAdProvider>(other),
      BrannicSDK::AdvertisementManager(),
      settings(other.settings) {}

// Unscaled, so loading goes on while the game is paused or slowed.
double LocalAdProvider::Now() const {
    return engine().time().unscaledTime();
}

void LocalAdProvider::Awake() {
    engine::Services& services = engine().services();
    // An existing provider is kept. _registered remembers whether this one took the place, so that
    // OnDestroy knows whether to give it up.
    if (!services.get<BrannicSDK::AdvertisementManager>()) {
        services.provide<BrannicSDK::AdvertisementManager>(this);
        _registered = true;
    }
    // Nothing is ready at first: with loadSeconds 3, an Awake at time 10 makes the ads ready at
    // 13.
    _readyAt.fill(Now() + settings.loadSeconds);
    if (cards.interstitialClose) cards.interstitialClose->onClick.add(lifetime(), [this] { CloseCard(); });
    if (cards.rewardedClose) cards.rewardedClose->onClick.add(lifetime(), [this] { CloseCard(); });
    SetActive(cards.interstitial, false);
    SetActive(cards.rewarded, false);
    SetActive(cards.banner, false);
    RegisterDebugPage();
}

void LocalAdProvider::RegisterDebugPage() {
    auto page = Debug::DebugRegistry::Register("House ads", lifetime());
    if (!page) return;
    page->AddText("Ready", [this] {
        return std::string("interstitial ") + (IsInterstitialAvailable() ? "yes" : "no") + ", rewarded " +
               (IsRewardedVideoAvailable() ? "yes" : "no") + ", banner " +
               (_bannerShown ? "shown" : "hidden");
    });
    // The inner lambdas outlive this call, so they copy `kind` and `this` and take nothing by
    // reference.
    const auto fill = [&](const char* label, Kind kind) {
        page->AddToggle(
            label, [this, kind] { return Fill(kind); }, [this, kind](bool on) { SetFill(kind, on); });
    };
    fill("Fill banners", Kind::Banner);
    fill("Fill interstitials", Kind::Interstitial);
    fill("Fill rewarded videos", Kind::Rewarded);
}

void LocalAdProvider::OnDestroy() {
    // Gives up the place only if it is still this object's, so a provider registered later is not
    // removed. It comes before Finish, so a callback asking for another ad no longer finds this
    // one there.
    if (_registered && engine().services().get<BrannicSDK::AdvertisementManager>() == this)
        engine().services().provide<BrannicSDK::AdvertisementManager>(nullptr);
    _registered = false;
    // A flow cut short by the provider going away still ends, unpaid.
    if (_showing != Showing::None) Finish(false);
}

void LocalAdProvider::SetFill(Kind kind, bool fill) {
    bool& filled = kind == Kind::Banner         ? settings.fillBanner
                   : kind == Kind::Interstitial ? settings.fillInterstitial
                                                : settings.fillRewarded;
    // Only a change from off to on starts a new load; switching on what is already on keeps the
    // ready time.
    if (fill && !filled) _readyAt[static_cast<int>(kind)] = Now() + settings.loadSeconds;
    filled = fill;
}

bool LocalAdProvider::Fill(Kind kind) const {
    switch (kind) {
        case Kind::Banner:
            return settings.fillBanner;
        case Kind::Interstitial:
            return settings.fillInterstitial;
        case Kind::Rewarded:
            return settings.fillRewarded;
    }
    return false;
}

// While either card is up both kinds are unavailable, which keeps a second request from replacing
// the stored callback.
bool LocalAdProvider::Available(Kind kind) const {
    return Fill(kind) && _showing == Showing::None && Now() >= _readyAt[static_cast<int>(kind)];
}

bool LocalAdProvider::IsRewardedVideoAvailable() const {
    return Available(Kind::Rewarded);
}

bool LocalAdProvider::IsInterstitialAvailable() const {
    return Available(Kind::Interstitial);
}

float LocalAdProvider::BannerHeightPixels() const {
    // The setting is a share of the screen height: 0.08 of 1920 is 153.6, rounded to 154 pixels.
    return std::round(settings.bannerHeight * static_cast<float>(engine().screen().height));
}

void LocalAdProvider::ShowBanner(std::function<void()> onDone) {
    // Needs only the fill switch: the banner does not wait for a load or for an open card. If it
    // is already up, the height is not announced again, but onDone still runs.
    if (Fill(Kind::Banner) && !_bannerShown) {
        _bannerShown = true;
        if (cards.bannerStrip) {
            // The anchors span the full width and the lowest part of the parent, and zero offsets
            // make the strip fill them exactly.
            cards.bannerStrip->setAnchors({0.f, 0.f}, {1.f, settings.bannerHeight});
            cards.bannerStrip->setOffsetMin({0.f, 0.f});
            cards.bannerStrip->setOffsetMax({0.f, 0.f});
        }
        SetActive(cards.banner, true);
        OnBannerHeightChange(BannerHeightPixels());
    }
    if (onDone) onDone();
}

void LocalAdProvider::HideBanner() {
    // Without this check, hiding twice would announce a height of 0 again.
    if (!_bannerShown) return;
    _bannerShown = false;
    SetActive(cards.banner, false);
    OnBannerHeightChange(0.f);
}

void LocalAdProvider::ShowInterstitial(const std::string& /*placementName*/,
                                       std::function<void(bool)> onDone) {
    // A refused request is answered at once, so the caller is never left waiting.
    if (!Available(Kind::Interstitial)) {
        if (onDone) onDone(false);
        return;
    }
    _showing = Showing::Interstitial;
    _onDone = std::move(onDone);
    // Update counts this up until the close button may show. With no delay the button is there
    // from the start.
    _shownFor = 0.f;
    SetActive(cards.interstitial, true);
    if (cards.interstitialClose)
        cards.interstitialClose->object().setActive(settings.interstitialCloseDelay <= 0.f);
}

void LocalAdProvider::ShowRewardedVideo(const std::string& /*placementName*/,
                                        std::function<void(bool)> rewardedFinished) {
    if (!Available(Kind::Rewarded)) {
        if (rewardedFinished) rewardedFinished(false);
        return;
    }
    _showing = Showing::Rewarded;
    _onDone = std::move(rewardedFinished);
    _rewardedLeft = settings.rewardedSeconds;
    SetActive(cards.rewarded, true);
    RefreshCountdown();
    // A video of no length pays at once, without waiting for an Update.
    if (_rewardedLeft <= 0.f) Finish(true);
}

void LocalAdProvider::NotifyRewardedOpportunity(const std::string& placementName) {
    engine::Log::info("[LocalAds] rewarded opportunity at " + placementName);
}

void LocalAdProvider::ShowTestSuite() {
    engine::Log::info(std::string("[LocalAds] house ads: banner ") +
                      (Fill(Kind::Banner) ? "filled" : "unfilled") + ", interstitial " +
                      (IsInterstitialAvailable() ? "ready" : "not ready") + ", rewarded " +
                      (IsRewardedVideoAvailable() ? "ready" : "not ready"));
}

bool LocalAdProvider::InterstitialCloseShown() const {
    return _showing == Showing::Interstitial && _shownFor >= settings.interstitialCloseDelay;
}

void LocalAdProvider::Update() {
    const float dt = engine().time().unscaledDeltaTime();
    if (_showing == Showing::Interstitial) {
        _shownFor += dt;
        if (InterstitialCloseShown() && cards.interstitialClose)
            cards.interstitialClose->object().setActive(true);
    } else if (_showing == Showing::Rewarded) {
        // Held at zero so the countdown never goes negative. On reaching it the card ends by
        // itself and the reward is paid.
        _rewardedLeft = std::max(0.f, _rewardedLeft - dt);
        RefreshCountdown();
        if (_rewardedLeft <= 0.f) Finish(true);
    }
}

void LocalAdProvider::RefreshCountdown() {
    if (!cards.rewardedCountdown) return;
    // Rounded up, so 4.2 seconds left reads 5 and 0.1 still reads 1; the earned text appears only
    // at zero.
    const int seconds = static_cast<int>(std::ceil(_rewardedLeft));
    cards.rewardedCountdown->setText(seconds > 0 ? "Reward in " + std::to_string(seconds) : "Reward earned!");
}

void LocalAdProvider::CloseCard() {
    if (_showing == Showing::Interstitial) {
        // Before its close button shows, an interstitial cannot be closed.
        if (InterstitialCloseShown()) Finish(true);
    } else if (_showing == Showing::Rewarded) {
        Finish(_rewardedLeft <= 0.f);
    }
}

// Must be called only while a card is up, since anything but an interstitial is treated as a
// rewarded video. Only the finished kind loads again; the other keeps its ready time.
void LocalAdProvider::Finish(bool result) {
    const Kind kind = _showing == Showing::Interstitial ? Kind::Interstitial : Kind::Rewarded;
    _readyAt[static_cast<int>(kind)] = Now() + settings.loadSeconds;
    _showing = Showing::None;
    SetActive(cards.interstitial, false);
    SetActive(cards.rewarded, false);
    // Called last: the callback may show the next ad at once.
    auto done = std::move(_onDone);
    _onDone = nullptr;
    if (done) done(result);
}

}  // namespace BrannicTools::Monetization
