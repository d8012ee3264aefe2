#include "screens/HomeTabButton.h"

#include <algorithm>

#include "core/CoroutineService.h"
#include "engine/ui/Animation.h"
#include "screens/CapsuleUpgradeFTUEMenu.h"
#include "screens/RegisteredMenu.h"
#include "screens/TabGroup.h"

namespace Game::UI {

void HomeTabButton::OnClickHandler() {
    TabGroup* group = Group();
    if (group && (group->StartPressed || group->InTransition)) return;
    if (_isSelected) {
        // The second tap on the home tab is the play action; after it nothing reacts until the next opening.
        if (group) group->StartPressed = true;
        OnClick.invoke();
        return;
    }
    SelectTab();
}

void HomeTabButton::SelectTab() {
    SelectAnimation();
    OnSelected.invoke();
    _isSelected = true;
}

void HomeTabButton::Select() {
    const TabGroup* group = Group();
    if ((group && group->InTransition) || _isSelected) return;
    SelectTab();
}

void HomeTabButton::SelectAnimation() {
    if (TabGroup* group = Group()) group->InTransition = true;
    const float length = PlayTabClip(_selectedClip);
    const engine::Ref<HomeTabButton> self(this);
    BrannicTools::Core::CoroutineService::Delay(std::max(length - kOpenOverlap, 0.f), [self] {
        if (!self) return;
        if (TabGroup* group = self->Group()) group->InTransition = false;
        // The upgrade tutorial points at the squad tab; an opening play button would pull the eye away.
        CapsuleUpgradeFTUEMenu* tutorial = RegisteredMenu<CapsuleUpgradeFTUEMenu>();
        if (tutorial && tutorial->IsShownOrAlmost()) return;
        self->PlayButtonClip(self->_openClip);
    });
}

void HomeTabButton::Unselect() {
    if (_isSelected) {
        _isSelected = false;
        UnselectAnimation();
    }
    PlayButtonClip(_resetClip);
}

void HomeTabButton::Reset() {
    _isSelected = false;
    if (TabGroup* group = Group()) {
        group->InTransition = false;
        group->StartPressed = false;
    }
}

void HomeTabButton::PlayButtonClip(const std::string& clip) {
    if (engine::Animation* animation = _buttonAnimation.get(); animation && !clip.empty())
        animation->play(clip);
}

}  // namespace Game::UI
