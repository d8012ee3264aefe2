#pragma once
#include <functional>
#include <memory>
#include <string_view>

#include "engine/core/Routine.h"
#include "engine/tween/AnimationCurve.h"

namespace engine {
class CanvasGroup;
class RectTransform;
class Transform;
}  // namespace engine

namespace BrannicTools::Menus {
class Body;
class Menu;
}  // namespace BrannicTools::Menus

namespace BrannicTools::Menus::Transitions {

// How a menu's body animates when the menu shows or hides: an authored, stateless asset. Play hands a new
// routine to the manager's transition slot for the menu, so starting one cancels the menu's running one; the
// routine takes its first step inside Play and one step per frame after, on the unscaled clock.
class Transition {
  public:
    using Callback = std::function<void()>;

    virtual ~Transition() = default;

    // Animates menu's Body and runs callback at the end (never when the routine is cancelled).
    virtual void Play(Menu* menu, Callback callback) const = 0;
    // Cancel the menu's running transition and put the body at this transition's start or end values.
    virtual void SetToFrom(Menu* menu) const = 0;
    virtual void SetToTo(Menu* menu) const = 0;

    // A transition asset from "data/transitions/<name>.json" ("type": Fade, Move, MoveAndFade, Pop, Scale,
    // Wait or Animator, then the kind's fields). Nothing, logged, when it is missing or malformed.
    static std::shared_ptr<const Transition> Load(std::string_view name);

  protected:
    // Through the manager's slot (or straight on the engine's scheduler when no manager runs).
    static void PlayTransition(Menu* menu, engine::Routine routine);
    static void StopTransition(Menu* menu);
    static Body* BodyOf(Menu* menu);
    static engine::RectTransform* BodyRect(Menu* menu);
    static engine::CanvasGroup* BodyGroup(Menu* menu);
    static engine::Transform* BodyTransform(Menu* menu);

    // The unscaled clock, in seconds.
    static double Now();
    // The progress t shaped by the curve; an empty curve is linear progress.
    static float Shape(const engine::AnimationCurve& curve, float t);
    static float Clamp01(float t);
};

}  // namespace BrannicTools::Menus::Transitions
