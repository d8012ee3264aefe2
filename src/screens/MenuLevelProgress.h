#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "menus/MenuInstance.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Game::UI {

// A level number over a fill bar that glides to each new value.
class MenuLevelProgress : public BrannicTools::Menus::MenuInstance<MenuLevelProgress> {
  public:
    static constexpr float REFRESH_TIME = 0.15f;

    struct Links {
        engine::Ref<engine::Text> levelInfoText;
        engine::Ref<engine::Image> fillMask;
    };
    void SetLinks(Links links) { _links = std::move(links); }

    // The bar back to empty under `level` (no number for 0 or less).
    void Setup(int level);
    // Moves the bar to `value` over REFRESH_TIME; ignored while the screen is hidden.
    void Refresh(float value);
    float CurrentValue() const { return _currentValue; }

  private:
    engine::Routine RefreshRoutine(float from, float to);

    Links _links;
    float _currentValue = 0.f;
    engine::RoutineHandle _refresh;
};

}  // namespace Game::UI
