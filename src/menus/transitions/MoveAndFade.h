#pragma once
#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "engine/tween/AnimationCurve.h"
#include "menus/transitions/Transition.h"

namespace BrannicTools::Menus::Transitions {

// Fades and slides the body at once, each channel with its own delay, duration and curve. Positions are in
// units of the body's width and height, as for Move.
class MoveAndFade : public Transition {
  public:
    struct MoveFadeProperties {
        float FromAlpha = 0.f;
        float ToAlpha = 1.f;
        float FadeDelay = 0.f;
        float FadeDuration = 0.25f;
        engine::AnimationCurve FadeCurve;  // empty: linear
        float MoveDelay = 0.f;
        float MoveDuration = 0.25f;
        engine::AnimationCurve MoveCurve;  // empty: linear
        glm::vec2 FromPosition{0.f};
        glm::vec2 ToPosition{0.f};

        float TotalDuration() const;
    };

    MoveFadeProperties _moveFadeProperties;

    void Play(Menu* menu, Callback callback) const override;
    void SetToFrom(Menu* menu) const override;
    void SetToTo(Menu* menu) const override;

    static engine::Routine MoveAndFading(engine::Ref<Body> body, MoveFadeProperties properties,
                                         Callback onEnd);
};

}  // namespace BrannicTools::Menus::Transitions
