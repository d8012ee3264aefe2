#include "screens/TabButton.h"

#include <algorithm>

#include "core/CoroutineService.h"
#include "engine/core/Object.h"
#include "engine/ui/Animation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "screens/TabGroup.h"

namespace Game::UI {

void TabButton::Awake() {
    Link();
}

void TabButton::OnEnable() {
    Link();
}

void TabButton::Link() {
    engine::Button* button = _button.get();
    if (_linked || !button) return;
    _linked = true;
    button->onClick.add(lifetime(), [this] { OnClickHandler(); });
}

bool TabButton::GroupAcceptsInput() const {
    const TabGroup* group = Group();
    return !group || (!group->InTransition && !group->StartPressed);
}

void TabButton::OnClickHandler() {
    if (!GroupAcceptsInput() || _isSelected) return;
    HideNotification();
    OnClick.invoke();
    SelectAnimation();
    _isSelected = true;
}

float TabButton::PlayTabClip(const std::string& clip) {
    engine::Animation* animation = _tabAnimation.get();
    if (!animation || clip.empty()) return 0.f;
    const engine::AnimationClip* found = animation->clip(clip);
    if (!found || !animation->play(clip)) return 0.f;
    return found->length();
}

void TabButton::EndTransitionAfter(float delay) {
    const engine::Ref<TabGroup> group(_tabGroup);
    BrannicTools::Core::CoroutineService::Delay(std::max(delay, 0.f), [group] {
        if (group) group->InTransition = false;
    });
}

void TabButton::SelectAnimation() {
    if (TabGroup* group = Group()) group->InTransition = true;
    EndTransitionAfter(PlayTabClip(_selectedClip));
}

void TabButton::UnselectAnimation() {
    if (TabGroup* group = Group()) group->InTransition = true;
    EndTransitionAfter(PlayTabClip(_unselectedClip));
}

void TabButton::Unselect() {
    if (!_isSelected) return;
    _isSelected = false;
    UnselectAnimation();
}

void TabButton::ShowNewNotification() {
    if (engine::Object* badge = _notificationBadge.get()) badge->setActive(true);
    if (engine::Text* text = _notificationText.get()) {
        text->setText(NEW_NOTIFICATION);
        text->object().setActive(true);
    }
}

void TabButton::ShowUpgradeNotification() {
    if (engine::Object* badge = _notificationBadge.get()) badge->setActive(true);
    if (engine::Text* text = _notificationText.get()) {
        text->setText("");
        text->object().setActive(true);
    }
}

void TabButton::HideNotification() {
    if (engine::Object* badge = _notificationBadge.get()) badge->setActive(false);
    if (engine::Text* text = _notificationText.get()) text->object().setActive(false);
}

}  // namespace Game::UI
