/*
 * Plays a callback over time as a coroutine on the AnimationService, and builds such callbacks for
 * moving, scaling and rotating transforms. A factory captures the start and end values and returns
 * a literal that does nothing until Play. Run then turns elapsed time into a ratio, the callback
 * shapes it with the curve, and the result is written to the transform. Run and the public methods
 * share Paused and _routine, so pausing and stopping take effect from outside the coroutine.
 */
#include "menus/animations/AnimationLiteral.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "menus/animations/AnimationService.h"

namespace BrannicTools::Menus::Animations {

namespace {

// The result is not clamped, so a curve may overshoot: moving from 0 to 10, a value of 1.2 gives
// 12.
float shaped(const engine::AnimationCurve& curve, float ratio) {
    return curve.empty() ? ratio : curve.evaluate(ratio);
}

void place(engine::Transform& transform, const glm::vec3& position, bool local) {
    if (local)
        transform.setLocalPosition(position);
    else
        transform.setPosition(position);
}

void turn(engine::Transform& transform, const glm::quat& rotation, bool local) {
    if (local)
        transform.setLocalRotation(rotation);
    else
        transform.setRotation(rotation);
}

}  // namespace

AnimationLiteral::AnimationLiteral(float duration, LitteralEventHandler updateCallback,
                                   AnimationPlayBackType playBackType)
    : UpdateCallback(std::move(updateCallback)), Duration(duration), PlayBackType(playBackType) {}

std::shared_ptr<AnimationLiteral> AnimationLiteral::Create(float duration,
                                                           LitteralEventHandler updateCallback,
                                                           AnimationPlayBackType playBackType) {
    return std::make_shared<AnimationLiteral>(duration, std::move(updateCallback), playBackType);
}

// Restarts from the beginning if already playing. The literal must be owned by a shared_ptr,
// otherwise shared_from_this throws.
AnimationLiteral& AnimationLiteral::Play(float delay, Callback onEnd) {
    Stop();
    const engine::RoutineHandle started =
        AnimationService::Play(Run(shared_from_this(), delay, std::move(onEnd)));
    engine::Engine* engine = engine::Engine::currentOrNull();
    // A literal of zero duration can end in its first step, and its onEnd may have called Play
    // again. Storing only a routine that still runs avoids replacing the newer handle with a
    // finished one.
    if (engine && engine->routines().isRunning(started)) _routine = started;
    return *this;
}

// Makes no last update and does not call onEnd itself, so the target stays where the last frame
// put it.
AnimationLiteral& AnimationLiteral::Stop() {
    AnimationService::Stop(_routine);
    _routine = {};
    return *this;
}

// Only the flag changes: the routine keeps waking each frame without advancing, so IsPlaying stays
// true.
AnimationLiteral& AnimationLiteral::Pause() {
    Paused = true;
    return *this;
}

AnimationLiteral& AnimationLiteral::Resume() {
    Paused = false;
    return *this;
}

bool AnimationLiteral::IsPlaying() const {
    engine::Engine* engine = engine::Engine::currentOrNull();
    return engine && _routine && engine->routines().isRunning(_routine);
}

// Taking the shared pointer by value puts it in the coroutine's frame, which keeps the literal
// alive across suspensions and keeps the reference captured by update valid.
engine::Routine AnimationLiteral::Run(std::shared_ptr<AnimationLiteral> self, float delay, Callback onEnd) {
    const auto update = [&self](float ratio) {
        if (self->UpdateCallback) self->UpdateCallback(ratio);
    };
    engine::Engine& engine = engine::Engine::current();
    if (delay > 0.f) {
        // Shows the start pose while the delay runs.
        update(0.f);
        co_await engine::WaitRealSeconds{delay};
    }
    float t = 0.f;
    bool reversed = false;
    while (true) {
        if (!self->Paused) {
            // A duration of zero or less gives ratio 1 at once, avoiding a division by zero.
            const float a = self->Duration > 0.f ? t / self->Duration : 1.f;
            update(reversed ? 1.f - a : a);
            // Time advances after the update, so the first ratio is 0. With a duration of 1 and
            // frames of 0.25 the updates are 0, 0.25, 0.5 and 0.75, and the exact 1 follows in the
            // same step as 0.75.
            t += engine.time().unscaledDeltaTime();
        }
        if (t >= self->Duration) {
            if (self->PlayBackType == AnimationPlayBackType::PlayOnce) {
                update(1.f);
                // Forgotten before onEnd, so a Play called from there does not try to stop the
                // routine it is running in.
                self->_routine = {};
                if (onEnd) onEnd();
                co_return;
            }
            // Time beyond the duration is dropped. In the same example a ping-pong continues on
            // the next frame with 1, 0.75, 0.5 and 0.25, then turns forward again at 0.
            t = 0.f;
            if (self->PlayBackType == AnimationPlayBackType::PingPong) reversed = !reversed;
        }
        co_await engine::NextFrame{};
    }
}

std::shared_ptr<AnimationLiteral> AnimationLiteral::Move(engine::Transform& target, glm::vec3 to,
                                                         float duration, engine::AnimationCurve curve,
                                                         bool local) {
    // The start is read when the literal is created, not when it plays, so a replay begins from
    // this same position.
    const glm::vec3 from = local ? target.localPosition() : target.position();
    return Move(target, from, to, duration, std::move(curve), local);
}

std::shared_ptr<AnimationLiteral> AnimationLiteral::Move(engine::Transform& target, glm::vec3 from,
                                                         glm::vec3 to, float duration,
                                                         engine::AnimationCurve curve, bool local) {
    // The callback keeps a Ref and tests it on each call, because the Transform reference could
    // dangle if the target were destroyed during playback.
    engine::Ref<engine::Object> object(&target.object());
    return Create(duration, [object, from, to, curve = std::move(curve), local](float ratio) {
        if (object) place(object->transform(), from + (to - from) * shaped(curve, ratio), local);
    });
}

std::shared_ptr<AnimationLiteral> AnimationLiteral::Move(engine::Transform& target,
                                                         engine::Transform& toTransform, float duration,
                                                         engine::AnimationCurve curve, bool local) {
    engine::Ref<engine::Object> object(&target.object());
    engine::Ref<engine::Object> goal(&toTransform.object());
    const glm::vec3 from = local ? target.localPosition() : target.position();
    return Create(duration, [object, goal, from, curve = std::move(curve), local](float ratio) {
        // Losing either object turns the remaining updates into no-ops; the literal still runs to
        // its end and calls onEnd.
        if (!object || !goal) return;
        const glm::vec3 to = local ? goal->transform().localPosition() : goal->transform().position();
        place(object->transform(), from + (to - from) * shaped(curve, ratio), local);
    });
}

std::shared_ptr<AnimationLiteral> AnimationLiteral::Scale(engine::Transform& target, glm::vec3 to,
                                                          float duration, engine::AnimationCurve curve) {
    return Scale(target, target.localScale(), to, duration, std::move(curve));
}

std::shared_ptr<AnimationLiteral> AnimationLiteral::Scale(engine::Transform& target, glm::vec3 from,
                                                          glm::vec3 to, float duration,
                                                          engine::AnimationCurve curve) {
    engine::Ref<engine::Object> object(&target.object());
    return Create(duration, [object, from, to, curve = std::move(curve)](float ratio) {
        if (object) object->transform().setLocalScale(from + (to - from) * shaped(curve, ratio));
    });
}

std::shared_ptr<AnimationLiteral> AnimationLiteral::Rotate(engine::Transform& target, glm::vec3 to,
                                                           float duration, engine::AnimationCurve curve,
                                                           bool local) {
    const glm::vec3 from = local ? target.localEulerAngles() : target.eulerAngles();
    return Rotate(target, from, to, duration, std::move(curve), local);
}

std::shared_ptr<AnimationLiteral> AnimationLiteral::Rotate(engine::Transform& target, glm::vec3 from,
                                                           glm::vec3 to, float duration,
                                                           engine::AnimationCurve curve, bool local) {
    engine::Ref<engine::Object> object(&target.object());
    return Create(duration, [object, from, to, curve = std::move(curve), local](float ratio) {
        if (!object) return;
        // The angle triple is treated as a direction and a length: halfway from (90, 0, 0) to (0,
        // 90, 0) is about (63.6, 63.6, 0), where a straight blend would give (45, 45, 0).
        const glm::vec3 euler = SlerpUnclamped(from, to, shaped(curve, ratio));
        if (local)
            object->transform().setLocalEulerAngles(euler);
        else
            object->transform().setEulerAngles(euler);
    });
}

std::shared_ptr<AnimationLiteral> AnimationLiteral::Rotate(engine::Transform& target, glm::quat to,
                                                           float duration, engine::AnimationCurve curve,
                                                           bool local) {
    const glm::quat from = local ? target.localRotation() : target.rotation();
    return Rotate(target, from, to, duration, std::move(curve), local);
}

std::shared_ptr<AnimationLiteral> AnimationLiteral::Rotate(engine::Transform& target, glm::quat from,
                                                           glm::quat to, float duration,
                                                           engine::AnimationCurve curve, bool local) {
    engine::Ref<engine::Object> object(&target.object());
    return Create(duration, [object, from, to, curve = std::move(curve), local](float ratio) {
        // glm::slerp takes the shorter way round, so unlike the Euler version this cannot make a
        // turn of more than half a circle between its ends.
        if (object) turn(object->transform(), glm::slerp(from, to, shaped(curve, ratio)), local);
    });
}

// Turns the direction by a share of the angle and blends the length separately. From (2, 0, 0) to
// (0, 4, 0) at 0.5 the angle is 45 degrees and the length 3, giving about (2.12, 2.12, 0).
glm::vec3 AnimationLiteral::SlerpUnclamped(const glm::vec3& from, const glm::vec3& to, float t) {
    const float fromLength = glm::length(from);
    const float toLength = glm::length(to);
    // A zero vector has no direction to divide out, so the blend is linear: (0, 0, 0) to (0, 90,
    // 0) at 0.5 gives (0, 45, 0).
    if (fromLength < 1e-6f || toLength < 1e-6f) return from + (to - from) * t;
    const glm::vec3 a = from / fromLength;
    const glm::vec3 b = to / toLength;
    // Rounding can push the dot product just past 1, where acos would return NaN.
    const float angle = std::acos(glm::clamp(glm::dot(a, b), -1.f, 1.f));
    const float length = fromLength + (toLength - fromLength) * t;
    // Nearly parallel directions give a cross product too small to serve as an axis.
    if (angle < 1e-5f) return glm::normalize(a + (b - a) * t) * length;
    // Opposite directions: turn about any axis at right angles to them.
    glm::vec3 axis = glm::cross(a, b);
    // The helper axis must not be parallel to a. For a = (1, 0, 0) the y axis is used, giving (0,
    // 0, 1), so halfway to (-1, 0, 0) the direction is (0, 1, 0).
    if (glm::length(axis) < 1e-6f)
        axis = glm::abs(a.x) < 0.9f ? glm::cross(a, glm::vec3(1, 0, 0)) : glm::cross(a, glm::vec3(0, 1, 0));
    const glm::quat rotation = glm::angleAxis(angle * t, glm::normalize(axis));
    return (rotation * a) * length;
}

}  // namespace BrannicTools::Menus::Animations
