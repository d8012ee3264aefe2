#pragma once

namespace engine {
class CanvasGroup;
}

namespace Game::UI {

// The tutorial panels' comings and goings, on the real clock: in is activation then a fade to opaque, out a
// fade to transparent then deactivation. The fade belongs to the group: a new one replaces a running one (a
// panel sent out while it was still coming in leaves from where it was) and stops when the group goes.
class PanelFade {
  public:
    static constexpr float kSeconds = 0.5f;

    PanelFade() = delete;

    static void In(engine::CanvasGroup* panel);
    static void Out(engine::CanvasGroup* panel);
    // At once, without a fade: transparent and inactive.
    static void HideNow(engine::CanvasGroup* panel);
};

}  // namespace Game::UI
