/*
 * Runs a button through waiting, ready and playing. Enabling it connects the click and calls
 * InitializeForCheck, which reaches RvIsNowReady either at once or through a polling routine. A
 * press goes from WatchRv to RewardedWasWatched, which raises the outcome event and calls
 * InitializeForCheck again, so the button arms itself after every outcome. Disabling it drops the
 * click connection and the polling.
 */
#include "services/ads/RewardedVideoButton.h"

#include "engine/core/Object.h"
#include "services/ads/AdvertisementManager.h"

namespace BrannicTools::Menus::Utils {
namespace {

void SetActive(const engine::Ref<engine::Object>& object, bool active) {
    if (object) object->setActive(active);
}

// No current manager counts as no video, so the button keeps polling until one is there.
bool SdkHasVideo() {
    const BrannicSDK::AdvertisementManager* sdk = BrannicSDK::AdvertisementManager::Current();
    return sdk && sdk->IsRewardedVideoAvailable();
}

}  // namespace

RewardedVideoButton::RewardedVideoButton(const RewardedVideoButton& other)
    : engine::Cloneable<RewardedVideoButton, MenuButton>(other),
      PlacementName(other.PlacementName),
      _readyObject(other._readyObject),
      _fetchingObject(other._fetchingObject),
      _freeObject(other._freeObject),
      _simulateNoInternet(other._simulateNoInternet),
      _simulateFreeRvMode(other._simulateFreeRvMode),
      _freeRvMode(other._freeRvMode) {}

void RewardedVideoButton::SetFreeRvMode(bool freeMode) {
    _freeRvMode = freeMode;
    SetActive(_freeObject, freeMode);
    if (freeMode) {
        SetActive(_readyObject, false);
        SetActive(_fetchingObject, false);
        SetIsInteractable(true);
    }
}

void RewardedVideoButton::OnEnable() {
    MenuButton::OnEnable();
    _clickConnection = Clicked.connect(lifetime(), [this] { WatchRv(); });
    // Free mode has to be set before InitializeForCheck, which chooses its branch by _freeRvMode.
    if (_simulateFreeRvMode) SetFreeRvMode(true);
    InitializeForCheck();
}

void RewardedVideoButton::OnDisable() {
    _clickConnection.release();
    StopCheck();
}

void RewardedVideoButton::StopCheck() {
    if (_check) stopRoutine(_check);
    _check = {};
}

void RewardedVideoButton::InitializeForCheck() {
    SetActive(_fetchingObject, !_freeRvMode);
    SetActive(_readyObject, _freeRvMode);
    SetActive(_freeObject, _freeRvMode);
    SetIsInteractable(_freeRvMode);
    // An earlier routine is stopped first; otherwise two could poll at once and each would raise
    // RvBecameReady.
    StopCheck();
    if (_freeRvMode) {
        RvIsNowReady();
        return;
    }
    _isReady = _simulateNoInternet ? false : SdkHasVideo();
    if (_isReady) {
        RvIsNowReady();
    } else {
        _check = startRoutine(CheckUntilReady());
    }
}

engine::Routine RewardedVideoButton::CheckUntilReady() {
    // Without a connection (simulated) the button waits for one and then counts as ready, as the SDK would
    // once it can fetch; otherwise it waits for the SDK to have a video.
    if (_simulateNoInternet) {
        while (_simulateNoInternet) co_await engine::WaitRealSeconds{CHECK_DELAY};
    } else {
        // Waits before asking, because InitializeForCheck has just asked: the checks fall about
        // 0.75 s, 1.5 s and 2.25 s later.
        do {
            co_await engine::WaitRealSeconds{CHECK_DELAY};
        } while (!SdkHasVideo());
    }
    // The handle is cleared before the listeners run: one that calls InitializeForCheck would
    // otherwise make StopCheck stop the routine it is running in.
    _check = {};
    RvIsNowReady();
}

void RewardedVideoButton::RvIsNowReady() {
    _isReady = true;
    SetActive(_readyObject, true);
    SetActive(_fetchingObject, false);
    SetActive(_freeObject, _freeRvMode);
    SetIsInteractable(true);
    RvBecameReady();
}

void RewardedVideoButton::WatchRv() {
    // Stays off until the outcome arrives, so a second press cannot ask for a second video.
    SetIsInteractable(false);
    if (_freeRvMode) {
        RewardedWasWatched(true);
        return;
    }
    BrannicSDK::AdvertisementManager* sdk = BrannicSDK::AdvertisementManager::Current();
    if (!sdk) {
        RewardedWasWatched(false);
        return;
    }
    // The outcome may come much later, so the callback looks the button up through a Ref and drops
    // the result when there is none.
    sdk->ShowRewardedVideo(PlacementName, [self = engine::Ref<RewardedVideoButton>(this)](bool success) {
        if (RewardedVideoButton* button = self.get()) button->RewardedWasWatched(success);
    });
}

void RewardedVideoButton::RewardedWasWatched(bool success) {
    SetIsInteractable(true);
    if (success) {
        RvSuccessed();
    } else {
        RvFailed();
    }
    // Comes after the outcome events, and asks about availability afresh, since the video just
    // shown may have been the only one.
    InitializeForCheck();
}

}  // namespace BrannicTools::Menus::Utils
