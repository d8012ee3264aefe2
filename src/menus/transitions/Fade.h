#pragma once
#include "engine/core/Ref.h"
#include "engine/tween/AnimationCurve.h"
#include "menus/transitions/Transition.h"

namespace BrannicTools::Menus::Transitions {

// Fades the alpha of the body's alpha group. The alpha never leaves [from, to], even with an overshooting
// curve.
class Fade : public Transition {
  public:
    float _duration = 0.25f;
    float _fromAlpha = 0.f;
    float _toAlpha = 1.f;
    engine::AnimationCurve _curve;  // empty: linear

    void Play(Menu* menu, Callback callback) const override;
    void SetToFrom(Menu* menu) const override;
    void SetToTo(Menu* menu) const override;

    // The routine on any alpha group: from at once, then each frame, to exactly at the end and onEnd.
    static engine::Routine Fading(engine::Ref<engine::CanvasGroup> canvasGroup, float duration, float from,
                                  float to, engine::AnimationCurve curve, Callback onEnd);
};

}  // namespace BrannicTools::Menus::Transitions
