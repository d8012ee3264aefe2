#include "services/ads/LoadingAdsBackground.h"

#include "engine/core/Object.h"

namespace BrannicTools::Monetization {

void LoadingAdsBackground::Activate(std::function<void()> callback) {
    object().setActive(true);
    _callback = std::move(callback);
}

void LoadingAdsBackground::Deactivate() {
    object().setActive(false);
    _callback = nullptr;
}

void LoadingAdsBackground::ButtonClose() {
    // Taken first, so it runs once even when it closes the cover itself.
    auto callback = std::move(_callback);
    _callback = nullptr;
    if (callback) callback();
    Deactivate();
}

}  // namespace BrannicTools::Monetization
