#pragma once
#include <functional>
#include <glm/vec2.hpp>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "menus/feedback/UiFeedbackData.h"

namespace engine {
class Camera;
class Object;
class RectTransform;
}  // namespace engine

namespace BrannicTools::Menus::Animations {

class UiFeedback;
class UiFeedbackObject;

// The motion of one floating text or image: it drifts from its start point by Velocity over Duration, shaped
// by the move curve, chasing that moving target at no more than MaxFollowSpeed, fades out over its last
// FadeOutDuration seconds and lands on the end point. The following form starts from a followed object's
// current place every frame, so the object rides along with it while it drifts. At the end the caller's
// onEnd runs, then the object's own OnEnd (unless the object was cleared and reused meanwhile).
class UiFeedbackMotion {
  public:
    using Callback = std::function<void()>;

    static engine::Routine Fixed(engine::Ref<UiFeedback> layer, engine::Ref<UiFeedbackObject> feedbackObject,
                                 UiFeedbackDataPtr data, glm::vec2 start, Callback onEnd);
    static engine::Routine Following(engine::Ref<UiFeedback> layer,
                                     engine::Ref<UiFeedbackObject> feedbackObject, UiFeedbackDataPtr data,
                                     engine::Ref<engine::Object> follow, engine::Ref<engine::Camera> camera,
                                     Callback onEnd);
    // A point moved into the box where the whole rectangle stays inside a layer of size `layer`.
    static glm::vec2 ClampInside(glm::vec2 point, const engine::RectTransform& rect, glm::vec2 layer);
};

}  // namespace BrannicTools::Menus::Animations
