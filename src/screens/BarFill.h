#pragma once

namespace engine {
class Image;
}

namespace Game::UI {

// The XP bars of the family screens: emptied at once, then filled to `fill` after `delay` over `seconds`
// (OutCubic), on the real clock. The tween belongs to the image: a new fill replaces a running one and it
// stops when the image goes.
class BarFill {
  public:
    BarFill() = delete;

    static void Animate(engine::Image* bar, float fill, float delay, float seconds);
    // upgradable / cost within [0, 1]; a level that costs nothing counts as paid.
    static float Fraction(int upgradable, int cost);
};

}  // namespace Game::UI
