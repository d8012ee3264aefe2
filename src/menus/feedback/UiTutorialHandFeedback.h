#pragma once
#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Routine.h"
#include "menus/feedback/UiTutorialHand.h"

namespace engine {
class Camera;
class Object;
class RectTransform;
}  // namespace engine

namespace BrannicTools::Menus::Animations {

// The tutorial hand as callers use it (reached as UiFeedback::Instance()->TutorialHand): it places the hand
// by world position, viewport position or rectangle, follows world objects through the layer's target marker,
// and tells the layer when the hand starts and stops showing, once each way, so the overlay camera stays on
// while it shows. An empty camera means the layer's main camera.
class UiTutorialHandFeedback {
  public:
    using Callback = std::function<void()>;

    void Show(Callback onEnd = {});
    engine::Routine Showing();
    void ShowInstantly();
    void Hide(Callback onEnd = {});
    engine::Routine Hiding();
    void HideInstantly();

    void SwipeLeft(float distance = UiTutorialHand::DEFAULT_SWIPE_DISTANCE,
                   float inTime = UiTutorialHand::DEFAULT_SWIPE_TIME, Callback onEnd = {});
    engine::Routine SwipingLeft(float distance = UiTutorialHand::DEFAULT_SWIPE_DISTANCE,
                                float inTime = UiTutorialHand::DEFAULT_SWIPE_TIME, Callback onEnd = {});
    void SwipeRight(float distance = UiTutorialHand::DEFAULT_SWIPE_DISTANCE,
                    float inTime = UiTutorialHand::DEFAULT_SWIPE_TIME, Callback onEnd = {});
    engine::Routine SwipingRight(float distance = UiTutorialHand::DEFAULT_SWIPE_DISTANCE,
                                 float inTime = UiTutorialHand::DEFAULT_SWIPE_TIME, Callback onEnd = {});

    void Teleport(glm::vec3 toWorldPosition, engine::Camera* fromCamera = nullptr);
    void Teleport(glm::vec2 toViewportPosition);
    void Teleport(engine::RectTransform* rectTransform);
    void MoveTo(glm::vec3 worldPosition, float inTime = 1.f, Callback onEnd = {},
                engine::Camera* fromCamera = nullptr);
    void MoveTo(glm::vec2 toViewportPosition, float inTime = 1.f, Callback onEnd = {});
    void MoveTo(engine::RectTransform* rectTransform, float inTime = UiTutorialHand::DEFAULT_MOVE_TIME,
                Callback onEnd = {});
    engine::Routine MovingTo(glm::vec3 worldPosition, float inTime = UiTutorialHand::DEFAULT_MOVE_TIME,
                             engine::Camera* fromCamera = nullptr);
    engine::Routine MovingTo(glm::vec2 toViewportPosition, float inTime = UiTutorialHand::DEFAULT_MOVE_TIME);
    engine::Routine MovingTo(engine::RectTransform* rectTransform,
                             float inTime = UiTutorialHand::DEFAULT_MOVE_TIME);

    void Tap();
    void Hold(bool onOff);
    void LoopTap(float loopDelay, float initialDelay = 0.f);
    void StopLoopTap();

    void Follow(engine::Object* follow, float speed = UiTutorialHand::DEFAULT_MOVE_SPEED,
                engine::Camera* worldCamera = nullptr);
    void Follow(engine::RectTransform* follow, float speed = UiTutorialHand::DEFAULT_MOVE_SPEED);
    void StopFollow();

    bool IsShowing() const;
    bool IsBeingHold() const;
    bool IsLoopingTap() const;
    bool IsFollowing() const;
    // Whether the layer counts the hand as shown.
    bool HandIsShowing() const { return _handIsShowing; }

  private:
    void HandAdded();
    void HandRemoved();
    engine::Routine MovingToPoint(glm::vec2 point, float inTime);

    bool _handIsShowing = false;
};

}  // namespace BrannicTools::Menus::Animations
