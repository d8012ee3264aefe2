/*
 * Animates the local scale of a menu's body as a timed coroutine, or jumps it to either end value.
 * Play only packs the settings into Scaling and hands the routine to the base class; the two
 * setters first stop the running transition, so that it can't write the scale again over theirs.
 */
#include "menus/transitions/Scale.h"

#include "menus/Body.h"

namespace BrannicTools::Menus::Transitions {

void Scale::Play(Menu* menu, Callback callback) const {
    Body* body = BodyOf(menu);
    // A menu without a body still gets a routine: it changes nothing, but lasts the full duration
    // and calls back.
    PlayTransition(
        menu, Scaling(body ? &body->object() : nullptr, _duration, _from, _to, _curve, std::move(callback)));
}

void Scale::SetToFrom(Menu* menu) const {
    StopTransition(menu);
    if (engine::Transform* transform = BodyTransform(menu)) transform->setLocalScale(_from);
}

void Scale::SetToTo(Menu* menu) const {
    StopTransition(menu);
    if (engine::Transform* transform = BodyTransform(menu)) transform->setLocalScale(_to);
}

engine::Routine Scale::Scaling(engine::Ref<engine::Object> target, float duration, glm::vec3 from,
                               glm::vec3 to, engine::AnimationCurve curve, Callback onEnd) {
    const double start = Now();
    if (target) target->transform().setLocalScale(from);
    while (true) {
        const double now = Now();
        // Tested before the division below, so a duration of 0 ends here and never divides by
        // zero.
        if (now >= start + duration) break;
        const float t = Shape(curve, static_cast<float>((now - start) / duration));
        if (target) target->transform().setLocalScale(from + (to - from) * t);
        co_await engine::NextFrame{};
    }
    // Lands exactly on the end scale, whatever value the last frame or the curve gave.
    if (target) target->transform().setLocalScale(to);
    if (onEnd) onEnd();
}

}  // namespace BrannicTools::Menus::Transitions
