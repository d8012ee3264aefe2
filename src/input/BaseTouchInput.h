#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "input/FingerTouch.h"
#include "input/SwipeInfo.h"

namespace BrannicTools::TouchInput {

// A component that listens to the touch manager while it is active.
class BaseTouchInput : public engine::Component {
  public:
    void OnEnable() override;
    void OnDisable() override;

  protected:
    virtual void OnDown(const FingerTouch& finger) = 0;
    virtual void OnHeld(const FingerTouch& finger) = 0;
    virtual void OnUp(const FingerTouch& finger) = 0;
    virtual void OnTap(const FingerTouch& finger) = 0;
    virtual void OnSwipe(const SwipeInfo& swipe) = 0;

  private:
    engine::ScopedConnection down_, held_, up_, tap_, swipe_;
};

}  // namespace BrannicTools::TouchInput
