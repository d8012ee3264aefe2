#pragma once

namespace engine {
class JsonObjectReader;
}

namespace BrannicTools::Monetization {

// How the local provider of house ads behaves, authored as "data/ads/LocalAdSettings.json": which kinds it
// fills (so tests and designers can make ads appear, disappear and come back), how long an ad takes to load
// again after one was shown, and the timings and size of the cards.
struct LocalAdSettings {
    static constexpr const char* FILENAME = "ads/LocalAdSettings";

    bool fillBanner = true;
    bool fillInterstitial = true;
    bool fillRewarded = true;
    // Real seconds from the start, and after each show, until an ad of that kind is available.
    float loadSeconds = 2.f;
    // Real seconds before an interstitial's close button appears.
    float interstitialCloseDelay = 3.f;
    // Length of a rewarded video in real seconds.
    float rewardedSeconds = 5.f;
    // The banner's height as a share of the screen's height.
    float bannerHeight = 0.07f;

    // Every kind unfilled (`--ads none`).
    static LocalAdSettings None();
    // The authored settings of the running engine's resources; the defaults (logged) when they cannot be
    // read.
    static LocalAdSettings Load();

    void Read(engine::JsonObjectReader& reader);
};

}  // namespace BrannicTools::Monetization
