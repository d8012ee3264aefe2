#pragma once
#include "engine/tween/TweenHandle.h"

namespace engine {
class CanvasGroup;
}

namespace Game::UI {

// Fades of the screens' alpha groups on the unscaled clock (menus keep moving while the game is paused).
// The tween stops by itself when the group's object goes.
class GroupFade {
  public:
    GroupFade() = delete;

    static engine::TweenHandle To(engine::CanvasGroup& group, float alpha, float seconds);
};

}  // namespace Game::UI
