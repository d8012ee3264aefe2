#pragma once
#include <glm/vec2.hpp>
#include <memory>
#include <optional>
#include <string>

#include "engine/tween/AnimationCurve.h"

namespace BrannicTools::Menus::Animations {

// How one floating text or image behaves: the template it is made from, how it drifts and for how long, how
// it fades at the end, how fast it may chase its drifting target and whether it must stay on screen.
// Authored once and shared read-only.
class UiFeedbackData {
  public:
    std::string Prefab;            // template name; the object must carry a UiFeedbackObject
    glm::vec2 Velocity{0.f, 0.f};  // layer units per second
    // Shapes the drift over [0, 1]; the plain two-key ramp counts as none (the drift is then linear).
    std::optional<engine::AnimationCurve> MoveCurve;
    float Duration = 1.f;
    float FadeOutDuration = 0.f;   // seconds of fading at the end; 0 = none
    float MaxFollowSpeed = 100.f;  // the most the object moves in a second, layer units
    bool FollowInScreen = false;   // keep the whole object inside the layer

    bool HasPrefab() const { return !Prefab.empty(); }
    bool HasVelocity() const { return Velocity != glm::vec2(0.f); }
    bool HasMoveCurve() const { return MoveCurve && MoveCurve->length() > 2; }
    bool HasFadeOut() const { return FadeOutDuration > 0.f; }
};

using UiFeedbackDataPtr = std::shared_ptr<const UiFeedbackData>;

}  // namespace BrannicTools::Menus::Animations
