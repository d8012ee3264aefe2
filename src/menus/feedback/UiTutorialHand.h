#pragma once
#include <functional>
#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/tween/AnimationCurve.h"

namespace engine {
class Animator;
class CanvasGroup;
class RectTransform;
}  // namespace engine

namespace BrannicTools::Menus::Animations {

// The pointing hand of the tutorials, on the feedback layer: it fades in and out, taps once or again and
// again, presses and holds, swipes, moves to a point in a given time and follows a moving rectangle. Points
// are anchored positions on the layer, in layer units from its bottom-left corner. Everything runs on the
// animation service with the unscaled clock; starting a routine of one kind (show/hide, move/follow, tap
// loop, swipe) stops the running one of that kind.
class UiTutorialHand : public engine::Component {
  public:
    using Callback = std::function<void()>;

    static constexpr const char* TAP = "Tap";    // the animator's trigger
    static constexpr const char* HOLD = "Hold";  // the animator's boolean
    static constexpr float FADE_DURATION = 0.15f;
    static constexpr float DEFAULT_MOVE_TIME = 0.75f;
    static constexpr float DEFAULT_MOVE_SPEED = 1000.f;
    static constexpr float DEFAULT_SMOOTH_TIME = 0.1f;
    static constexpr float DEFAULT_SWIPE_DISTANCE = 300.f;
    static constexpr float DEFAULT_SWIPE_TIME = 0.5f;

    // Authored: the state machine with the "Tap" and "Hold" clips, and the progress curve of moves.
    engine::Ref<engine::Animator> _animator;
    engine::AnimationCurve _moveCurve = engine::AnimationCurve::easeInOut(0.f, 0.f, 1.f, 1.f);

    bool IsShowing() const { return _isShowing; }
    bool IsHold() const { return _isHold; }
    bool IsLoopingTap() const { return _isLoopingTap; }
    bool IsFollowing() const { return _isFollowing; }

    // A show while shown or fading in does nothing, and its onEnd never runs; so does a hide while hidden.
    void Show(Callback onEnd = {});
    void ShowInstantly();
    void Hide(Callback onEnd = {});
    void HideInstantly();
    // Show and Hide as routines to wait on: they end with the fade (or at once when there is nothing to do).
    engine::Routine Showing(Callback onEnd = {});
    engine::Routine Hiding(Callback onEnd = {});

    void Tap();
    void Hold(bool onOff);
    // Taps every loopDelay seconds after initialDelay, until stopped; a hidden hand is not shown by it.
    void LoopTap(float loopDelay, float initialDelay = 0.f);
    void StopLoopTap();

    // Shows the hand if needed, slides it by distance and fades it out, then puts it back where it started.
    void SwipeLeft(float distance = DEFAULT_SWIPE_DISTANCE, float inTime = DEFAULT_SWIPE_TIME,
                   Callback onEnd = {});
    void SwipeRight(float distance = DEFAULT_SWIPE_DISTANCE, float inTime = DEFAULT_SWIPE_TIME,
                    Callback onEnd = {});
    engine::Routine SwipingLeft(float distance = DEFAULT_SWIPE_DISTANCE, float inTime = DEFAULT_SWIPE_TIME,
                                Callback onEnd = {});
    engine::Routine SwipingRight(float distance = DEFAULT_SWIPE_DISTANCE, float inTime = DEFAULT_SWIPE_TIME,
                                 Callback onEnd = {});

    void Teleport(glm::vec2 uiPoint);
    void MoveTo(glm::vec2 uiPoint, float inTime = DEFAULT_MOVE_TIME, Callback onEnd = {});
    void MoveFromTo(glm::vec2 fromUiPoint, glm::vec2 toUiPoint, float inTime = DEFAULT_MOVE_TIME,
                    Callback onEnd = {});
    // Chases the rectangle's anchored position by critically damped smoothing (smooth time 0.1 s), at most
    // speed layer units a second.
    void Follow(engine::RectTransform* follow, float speed = DEFAULT_MOVE_SPEED);
    void StopFollow();

    glm::vec2 Position();
    engine::RectTransform* RectTransform();
    engine::CanvasGroup* CanvasGroup();

    // One step of the follow's smoothing from current towards target, updating velocity.
    static glm::vec2 SmoothDamp(glm::vec2 current, glm::vec2 target, glm::vec2& velocity, float smoothTime,
                                float maxSpeed, float dt);

    void OnDestroy() override;

  private:
    void StartShowHide(engine::Routine routine);
    void SetAlpha(float alpha);
    void SetHold(bool hold);
    void StopSwipe();
    void StopMove();
    void AnchorToCorner();
    void Swipe(float signedDistance, float inTime, Callback onEnd);
    engine::Routine Fade(float from, float to, bool deactivateAtEnd, Callback onEnd);
    engine::Routine Moving(glm::vec2 to, float inTime, Callback onEnd);
    engine::Routine Following(engine::Ref<engine::RectTransform> follow, float speed);
    engine::Routine TapLoop(float loopDelay, float initialDelay);
    engine::Routine Swiping(float signedDistance, float inTime, Callback onEnd);
    engine::Routine WaitFor(engine::RoutineHandle handle);
    bool Running(engine::RoutineHandle handle) const;

    bool _isShowing = false;
    bool _isHold = false;
    bool _isLoopingTap = false;
    bool _isFollowing = false;
    glm::vec2 _velocity{0.f};
    engine::RoutineHandle _showHideRoutine, _moveRoutine, _tapLoopRoutine, _swipeRoutine;
};

}  // namespace BrannicTools::Menus::Animations
