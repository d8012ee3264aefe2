/*
 * Moves the anchored position along a straight line between the recorded resting place and a point
 * away from it. Both ends are worked out again on each update, so a change of the element's size
 * during the animation alters the distance.
 */
#include "menus/animations/AnimationTranslateModule.h"

#include <glm/glm.hpp>

#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "menus/animations/AnimationInstance.h"

namespace BrannicTools::Menus::Animations {

void AnimationTranslateModule::RestoreToInitialState(AnimationInstance& instance) const {
    engine::RectTransform* rt = instance.Rt();
    if (!rt) return;
    rt->transform().setLocalPosition(instance.InitialState().LocalPosition());
    rt->setAnchoredPosition(instance.InitialState().AnchoredPosition());
}

void AnimationTranslateModule::UpdateCallback(AnimationInstance& instance, float ratio) const {
    engine::RectTransform* rt = instance.Rt();
    if (!rt) return;
    const bool vertical = _direction == Direction::Top || _direction == Direction::Bottom;
    // An element 80 high that slides from the top without _absolute travels 160; with it, _offset
    // is taken as it stands.
    const float distance = _absolute ? _offset : 2.f * (vertical ? rt->sizeDelta().y : rt->sizeDelta().x);
    glm::vec2 unit{0.f};
    switch (_direction) {
        case Direction::Top:
            unit = {0.f, 1.f};
            break;
        case Direction::Bottom:
            unit = {0.f, -1.f};
            break;
        case Direction::Right:
            unit = {1.f, 0.f};
            break;
        case Direction::Left:
            unit = {-1.f, 0.f};
            break;
    }
    const glm::vec2& rest = instance.InitialState().AnchoredPosition();
    const glm::vec2 away = rest + unit * distance;
    const bool in = _type == AnimationSettings::AnimationDirection::In;
    // Coming in from 160 above, ratio 0.25 puts the element 120 above its place; going out, the
    // same ratio puts it 40 above.
    const glm::vec2 from = in ? away : rest;
    const glm::vec2 to = in ? rest : away;
    rt->setAnchoredPosition(from + (to - from) * ratio);
}

}  // namespace BrannicTools::Menus::Animations
