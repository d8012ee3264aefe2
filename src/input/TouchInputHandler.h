#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "input/TouchManager.h"

namespace BrannicTools::TouchInput {

// Ticks the one touch manager every frame while input is active. Carried by a framework
// module; the newest handler replaces an older one, the manager itself lives for the run.
class TouchInputHandler : public engine::Cloneable<TouchInputHandler> {
  public:
    static TouchInputHandler* INSTANCE();
    // The manager, created on first access from the handler's settings.
    static TouchManager& TOUCH_MANAGER();
    // Drops the manager (end of a run, tests).
    static void ResetManager();

    TouchManagerSettings Settings;
    bool autoEnabledOnStart = false;
    bool IsInputActive = false;

    void SetActive(bool value);
    void SetActiveWithDelay(bool value, float delay);
    void Initialise() { SetActive(true); }
    void ResetControls() {}
    bool PlayerControllerReady() const { return true; }

    void OnEnable() override;
    void OnDestroy() override;
    void Update() override;

  private:
    void CancelPending();
    engine::RoutineHandle pending_;
    static inline engine::Ref<TouchInputHandler> instance_;
    static inline std::unique_ptr<TouchManager> manager_;
};

}  // namespace BrannicTools::TouchInput
