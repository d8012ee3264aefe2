#pragma once
#include <glm/glm.hpp>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/tween/AnimationCurve.h"
#include "menus/transitions/Transition.h"

namespace BrannicTools::Menus::Transitions {

// Scales the body's transform between two local scales. Overshooting curves overshoot.
class Scale : public Transition {
  public:
    float _duration = 0.25f;
    engine::AnimationCurve _curve;  // empty: linear
    glm::vec3 _from{0.f};
    glm::vec3 _to{0.f};

    void Play(Menu* menu, Callback callback) const override;
    void SetToFrom(Menu* menu) const override;
    void SetToTo(Menu* menu) const override;

    // The routine on any object's transform.
    static engine::Routine Scaling(engine::Ref<engine::Object> target, float duration, glm::vec3 from,
                                   glm::vec3 to, engine::AnimationCurve curve, Callback onEnd);
};

}  // namespace BrannicTools::Menus::Transitions
