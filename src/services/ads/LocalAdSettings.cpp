/*
 * Reads the house-ad settings from authored JSON on top of the defaults declared in the struct.
 * Load gets the text, parses it and lets Read overwrite the fields the file names. Errors are
 * looked at once, after reading, and then the defaults are returned whole.
 */
#include "services/ads/LocalAdSettings.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/io/JsonObjectReader.h"
#include "engine/io/JsonReader.h"
#include "menus/AssetFields.h"

namespace BrannicTools::Monetization {
namespace {

// An hour is far beyond any ad; a negative or absurd time would make a card that never ends.
void ReadSeconds(engine::JsonObjectReader& reader, const char* key, float& out) {
    // The value goes through a local, so one out of range never reaches the setting. A missing key
    // leaves the setting as it was.
    float value = out;
    if (!reader.read(key, value)) return;
    if (value < 0.f || value > 3600.f) {
        reader.fail(key, "must be within 0..3600 seconds");
        return;
    }
    out = value;
}

}  // namespace

LocalAdSettings LocalAdSettings::None() {
    LocalAdSettings settings;
    settings.fillBanner = false;
    settings.fillInterstitial = false;
    settings.fillRewarded = false;
    return settings;
}

LocalAdSettings LocalAdSettings::Load() {
    LocalAdSettings settings;
    const auto text = Menus::AssetFields::ReadAsset("ads", "LocalAdSettings", "ad settings");
    if (!text) return settings;
    engine::JsonReader reader("data/ads/LocalAdSettings.json");
    // A second object takes the file's values, so a file that fails halfway cannot mix them into
    // the defaults kept in settings.
    LocalAdSettings read;
    if (reader.parse(*text)) {
        engine::JsonObjectReader root = reader.root();
        read.Read(root);
    }
    if (!reader.ok()) {
        engine::Log::error("[LocalAds] " + reader.errorText() + "; the default ad settings apply");
        return settings;
    }
    return read;
}

void LocalAdSettings::Read(engine::JsonObjectReader& reader) {
    reader.read("fillBanner", fillBanner);
    reader.read("fillInterstitial", fillInterstitial);
    reader.read("fillRewarded", fillRewarded);
    ReadSeconds(reader, "loadSeconds", loadSeconds);
    ReadSeconds(reader, "interstitialCloseDelay", interstitialCloseDelay);
    ReadSeconds(reader, "rewardedSeconds", rewardedSeconds);
    float height = bannerHeight;
    if (reader.read("bannerHeight", height)) {
        // Zero is refused and 0.25 is accepted: 0.07 passes, 0.3 is reported.
        if (height > 0.f && height <= 0.25f) {
            bannerHeight = height;
        } else {
            reader.fail("bannerHeight", "must be within 0..0.25 of the screen's height");
        }
    }
}

}  // namespace BrannicTools::Monetization
