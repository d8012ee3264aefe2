#pragma once
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "menus/widgets/MenuButton.h"

namespace engine {
class Object;
}

namespace BrannicTools::Menus::Utils {

// A button that offers a rewarded video: "fetching" until the SDK has one, then ready; pressing it plays the
// video and reports whether it paid. In free mode it pays at once without a video. Availability is asked
// again every CHECK_DELAY of real time while the button waits, so it turns ready within one period of the
// video becoming available.
class RewardedVideoButton : public engine::Cloneable<RewardedVideoButton, MenuButton> {
  public:
    static constexpr float CHECK_DELAY = 0.75f;

    RewardedVideoButton() = default;
    // A copy keeps the settings; its state and listeners are its own.
    RewardedVideoButton(const RewardedVideoButton& other);

    std::string PlacementName;
    engine::Ref<engine::Object> _readyObject;
    engine::Ref<engine::Object> _fetchingObject;
    engine::Ref<engine::Object> _freeObject;
    bool _simulateNoInternet = false;
    bool _simulateFreeRvMode = false;

    engine::Event<> RvSuccessed;
    engine::Event<> RvFailed;
    engine::Event<> RvBecameReady;

    bool IsReady() const { return _isReady; }
    bool FreeRvMode() const { return _freeRvMode; }
    void SetFreeRvMode(bool freeMode);

    void InitializeForCheck();
    void RvIsNowReady();
    void WatchRv();
    void RewardedWasWatched(bool success);

    void OnEnable() override;
    void OnDisable() override;

  private:
    engine::Routine CheckUntilReady();
    void StopCheck();

    bool _freeRvMode = false;
    bool _isReady = false;
    engine::RoutineHandle _check;
    engine::ScopedConnection _clickConnection;
};

}  // namespace BrannicTools::Menus::Utils
