/*
 * Keeps the start button and one scoped click connection, which lasts from the end of a show until
 * End() releases it.
 */
#pragma once
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "menus/MenuInstance.h"

namespace engine {
class Button;
}

namespace Game::UI {

// A screen with one start button that closes it.
class MenuStart : public BrannicTools::Menus::MenuInstance<MenuStart> {
  public:
    // A button set after OnShowEnd() gets no listener until the next show ends.
    void SetButton(engine::Button* button) { _button = button; }
    engine::Button* Button() const { return _button.get(); }

    void End();

  protected:
    void OnShowStart() override;
    void OnShowEnd() override;

  private:
    engine::Ref<engine::Button> _button;
    engine::ScopedConnection _click;
};

}  // namespace Game::UI
