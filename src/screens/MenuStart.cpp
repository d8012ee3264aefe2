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
        button->onClick.remove(_click);
        _click = button->onClick.add(lifetime(), [this] { End(); });
    }
}

void MenuStart::End() {
    if (engine::Button* button = _button.get()) button->onClick.remove(_click);
    _click = {};
    Hide();
}

}  // namespace Game::UI
