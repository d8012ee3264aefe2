#pragma once

#include "engine/core/Event.h"
#include "framework/FrameworkHandler.h"

namespace BrannicTools::TouchInput {
struct FingerTouch;
}

namespace BrannicFramework {

// Makes the loaded level playable (touch input on, the play camera, the settings button, the home screen
// from the fourth level on) and holds the sequence until the first touch anywhere on the screen.
class ReadyToPlayHandler : public FrameworkHandler {
  public:
    // Below this saved level the tutorial levels play without the home screen.
    static constexpr int FIRST_LEVEL_WITH_HOME = 3;

    void Execute() override;
    void OnSequenceInterrupted() override;

    // Whether a ready-to-play step of the current sequence is waiting for the first touch.
    static bool IsWaitingForFirstInput();
    bool IsWaiting() const { return _isWaiting; }

  private:
    void FirstInput(const BrannicTools::TouchInput::FingerTouch& finger);
    void StopWaiting();

    engine::ScopedConnection _firstInput;
    bool _isWaiting = false;
};

}  // namespace BrannicFramework
