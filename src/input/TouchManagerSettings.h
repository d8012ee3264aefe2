#pragma once

namespace BrannicTools::TouchInput {

// A zone or rectangle given as x, y, width, height.
struct Rect {
    float x = 0.f, y = 0.f, width = 0.f, height = 0.f;
};

// Tuning of the touch manager (an authored data asset).
struct TouchManagerSettings {
    bool useRectZone = true;
    bool touchZoneInverse = false;
    Rect touchRectArea{0.f, 0.f, 1.f, 1.f};  // fractions of the screen
    int MaxSimultaneousTouch = 1;
    bool overrideDoubleTouchMode = true;
    bool useTwoFingerTouch = false;
    bool useMoveType = false;
    float moveTypeSensitivity = 0.5f;
    bool useDragRestriction = false;
    float dragTreshold = 0.1f;
    float TapTreshold = 0.1f;
    float swipeMaxDuration = 1.0f;
    float swipeMinLength = 500.f;
};

}  // namespace BrannicTools::TouchInput
