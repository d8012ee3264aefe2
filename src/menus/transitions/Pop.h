#pragma once
#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "engine/tween/AnimationCurve.h"
#include "menus/transitions/Transition.h"

namespace BrannicTools::Menus::Transitions {

// Fades and scales the body at once, each channel with its own delay, duration and curve; a channel keeps its
// start value until its delay is over and its end value once its own duration is over.
class Pop : public Transition {
  public:
    struct PopProperties {
        float FromAlpha = 0.f;
        float ToAlpha = 1.f;
        float FadeDelay = 0.f;
        float FadeDuration = 0.25f;
        engine::AnimationCurve FadeCurve;  // empty: linear
        float ScaleDelay = 0.f;
        float ScaleDuration = 0.25f;
        engine::AnimationCurve ScaleCurve;  // empty: linear
        glm::vec3 FromScale{0.f};
        glm::vec3 ToScale{1.f};

        float TotalDuration() const;
    };

    PopProperties _popProperties;

    void Play(Menu* menu, Callback callback) const override;
    void SetToFrom(Menu* menu) const override;
    void SetToTo(Menu* menu) const override;

    static engine::Routine Poping(engine::Ref<Body> body, PopProperties properties, Callback onEnd);
};

}  // namespace BrannicTools::Menus::Transitions
