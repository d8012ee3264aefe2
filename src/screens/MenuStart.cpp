/*
 * Arms the start button only once the show has ended, so nothing here reacts to a click while the
 * screen is still opening. The first click drops the listener and hides the screen.
 */
#include "screens/MenuStart.h"

#include "engine/ui/Button.h"

namespace Game::UI {

void MenuStart::OnShowStart() {
    Menu::OnShowStart();
    if (engine::Button* button = _button.get()) button->setInteractable(true);
}

void MenuStart::OnShowEnd() {
    Menu::OnShowEnd();
    if (engine::Button* button = _button.get()) {
        _click.release();
        _click = button->onClick.connect(lifetime(), [this] { End(); });
    }
}

void MenuStart::End() {
    _click.release();
    Hide();
}

}  // namespace Game::UI
