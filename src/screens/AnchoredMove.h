#pragma once
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class RectTransform;
}

namespace Game::UI {

// Slides a rectangle's anchored Y (or X) on the unscaled clock (screens move while the game may be paused).
// The tween belongs to the rectangle: it stops when the rectangle goes, and a new move of the same rectangle
// replaces the running one.
class AnchoredMove {
  public:
    AnchoredMove() = delete;

    static engine::TweenHandle ToY(engine::RectTransform* rect, float y, float seconds, engine::Ease ease);
    static engine::TweenHandle ToX(engine::RectTransform* rect, float x, float seconds, engine::Ease ease);

  private:
    // axis 0 is X, 1 is Y; the other coordinate is read afresh each step, so a move along one axis never
    // undoes one along the other.
    static engine::TweenHandle Along(engine::RectTransform* rect, int axis, float to, float seconds,
                                     engine::Ease ease);
};

}  // namespace Game::UI
