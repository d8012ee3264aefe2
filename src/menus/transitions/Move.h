#pragma once
#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "engine/tween/AnimationCurve.h"
#include "menus/transitions/Transition.h"

namespace BrannicTools::Menus::Transitions {

// Slides the body's rectangle between two anchored positions given in units of its own width and height
// ((0, -1) is one body height below its place). Overshooting curves overshoot.
class Move : public Transition {
  public:
    float _duration = 0.25f;
    engine::AnimationCurve _curve;  // empty: linear
    glm::vec2 _from{0.f};
    glm::vec2 _to{0.f};

    void Play(Menu* menu, Callback callback) const override;
    void SetToFrom(Menu* menu) const override;
    void SetToTo(Menu* menu) const override;

    // The routine on any rectangle; from and to in units of the rectangle's size when the routine starts.
    static engine::Routine Moving(engine::Ref<engine::RectTransform> rect, float duration, glm::vec2 from,
                                  glm::vec2 to, engine::AnimationCurve curve, Callback onEnd);
    // A position in body units as an anchored position of rect.
    static glm::vec2 InBodyUnits(const engine::RectTransform& rect, glm::vec2 position);
};

}  // namespace BrannicTools::Menus::Transitions
