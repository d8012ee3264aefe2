#pragma once

namespace Game {

// The hints of the guided first throw, shown by the tutorial screen. The screen implements it and provides
// itself as this engine service while it lives (engine.services().provide<ThrowTutorial>(this)); without
// one the thrower guides silently.
class ThrowTutorial {
  public:
    virtual ~ThrowTutorial() = default;

    // The blob is in the target window: lift the finger now.
    virtual void HintRelease() = 0;
    // The blob was released outside the window and put back: aim again.
    virtual void HintAim() = 0;
    // The guided throw was made.
    virtual void HideAim() = 0;
    // Two seconds after the guided throw: explain merging.
    virtual void TutoMerge() = 0;
};

}  // namespace Game
