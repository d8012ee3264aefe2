#pragma once
#include <optional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/input/Touch.h"
#include "input/FingerTouch.h"
#include "input/SwipeInfo.h"
#include "input/TouchManagerSettings.h"

namespace BrannicTools::TouchInput {

// Turns the platform's per-frame touch list into per-finger records and gesture events.
class TouchManager {
  public:
    enum class TouchState { NONE = 0, SINGLE = 1, DOUBLE = 2 };
    enum class TouchMoveType { None = 0, Up = 1, Down = 2, Right = 3, Left = 4 };

    explicit TouchManager(const TouchManagerSettings& settings);

    // Processes this frame's touches from the running engine (touch list, scaled frame time).
    void UpdateTouch();
    // The same on an explicit touch list; `overUi` answers whether a finger is over UI.
    void UpdateTouch(const std::vector<engine::Touch>& touches, float deltaTime,
                     const std::function<bool(int)>& overUi);

    void SetRectZone(const Rect& fractions);
    void ActivateMoveTypes();
    void DeactivateMoveTypes();
    void SetSensitivity(float sensitivity);

    TouchManagerSettings settings;
    Rect InputRect;
    TouchState CurrentTouchState = TouchState::NONE;
    bool oneMoveTypePerTouch = false;
    TouchMoveType LastMoveType = TouchMoveType::None;
    glm::vec2 MoveTypeTresholds{0.f};
    std::vector<glm::vec2> previousPos, deltaPos, startPos;
    SwipeInfo swipe;
    float swipeTimer = 0.f;
    std::vector<std::optional<FingerTouch>> currentFinger;

    engine::Event<const FingerTouch&> OnTouchDown;
    engine::Event<const FingerTouch&> OnNextDown;
    engine::Event<const FingerTouch&> OnTouchHeld;
    engine::Event<const FingerTouch&> OnTouchUp;
    engine::Event<const FingerTouch&> OnTouchUpNoDrag;
    engine::Event<const FingerTouch&> OnTouchUpAfterDrag;
    engine::Event<const FingerTouch&> OnTap;
    engine::Event<const FingerTouch&> OnNextTap;
    engine::Event<const SwipeInfo&> onSwipe;
    engine::Event<const SwipeInfo&> onNextSwipe;
    engine::Event<TouchMoveType> OnMove;
    engine::Event<float> OnPinchHeld;
    engine::Event<float> OnTurnHeld;

  private:
    bool IsTouchInRectZone(glm::vec2 position) const;
    void DetectTouchState(std::size_t touchCount);
    void OnDown(const FingerTouch& finger);
    void OnHeld(const FingerTouch& finger, float deltaTime);
    void OnUp(const FingerTouch& finger);
    std::optional<TouchMoveType> DetectMoveTypes(glm::vec2 delta, float deltaTime) const;
    bool IsDragRestrictionApply(glm::vec2 diff) const;
    // One-shot events: take the subscriber list, empty it, then call the taken list.
    template <typename T>
    static void raiseOnce(engine::Event<const T&>& event, const T& value);

    float screenWidth() const;
    float screenHeight() const;
};

}  // namespace BrannicTools::TouchInput
