/*
 * Creates tweens, owns them and advances them once a frame. The factory methods wrap getters,
 * setters or pointers in a tween, and adopt() puts it in tweens_ and returns a weak handle.
 * update() drives the list, while the bulk calls pick tweens by target or id through
 * forEachLive(). Killed tweens, and those that have moved into a sequence, stay in the list until
 * compact() drops them, which it refuses to do while update() is walking it; queries therefore
 * skip them.
 */
#include "engine/tween/TweenManager.h"

#include <cassert>

#include "engine/tween/OffsetPath.h"
#include "engine/tween/PathTween.h"
#include "engine/tween/RotationTween.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/ValueTween.h"

namespace engine {
namespace {

// Callers name T themselves, because a lambda cannot be deduced as a std::function parameter.
template <class T>
std::shared_ptr<Tween> valueTween(std::function<T()> getter, std::function<void(T)> setter, T end,
                                  float duration) {
    return std::make_shared<ValueTween<T>>(std::move(getter), std::move(setter), end, duration);
}

// The lambdas keep the raw pointer, so the variable must outlive the tween. Its address doubles as
// the target, which lets killByTarget(&variable) stop the tween before the variable goes.
template <class T>
std::shared_ptr<Tween> pointerTween(T* value, T end, float duration) {
    assert(value);
    auto tween = valueTween<T>([value] { return *value; }, [value](T v) { *value = v; }, end, duration);
    tween->setTarget(value);
    return tween;
}

}  // namespace

TweenManager::TweenManager() = default;

TweenManager::~TweenManager() {
    // Destroying tweens destroys whatever their lambdas captured; do it from a list nobody can see.
    auto doomed = std::move(tweens_);
    // `doomed` is destroyed after this, at the end of the body, while the manager's members still
    // exist; a destructor that calls back in finds an empty list.
    tweens_.clear();
}

void TweenManager::update(float scaledDeltaTime, float unscaledDeltaTime) {
    assert(!updating_ && "TweenManager::update is not reentrant");
    // With asserts compiled out, an update() called from a tween's callback is ignored, so no
    // tween is advanced twice in a frame.
    if (updating_) return;
    updating_ = true;
    bool anyGone = false;
    // Tweens created by callbacks are appended behind `live` and wait for the next frame. Nothing is removed
    // during the loop, so every tween visited stays owned by the list while it runs.
    const size_t live = tweens_.size();
    for (size_t i = 0; i < live; ++i) {
        // The raw pointer survives a callback that creates tweens: the vector may reallocate, but
        // the tween itself does not move.
        Tween* tween = tweens_[i].get();
        if (!tween->isKilled() && !tween->isNested()) {
            tween->advance(tween->isUnscaled() ? unscaledDeltaTime : scaledDeltaTime);
        }
        // Tested after advancing, to catch tweens that finished or were nested during their own
        // step. One killed by a later tween's callback is noticed on the next update.
        anyGone = anyGone || tween->isKilled() || tween->isNested();
    }
    // Must come before compact(), which returns at once while the flag is set.
    updating_ = false;
    if (anyGone) compact();
}

// Closes the gaps in one pass and keeps the order, so tweens go on being advanced in the order
// they were created. With [a, killed b, c], c moves to slot 1 and the list shrinks to 2.
void TweenManager::compact() {
    if (updating_) return;
    std::vector<std::shared_ptr<Tween>> removed;
    size_t kept = 0;
    for (size_t i = 0; i < tweens_.size(); ++i) {
        if (tweens_[i]->isKilled() || tweens_[i]->isNested()) {
            removed.push_back(std::move(tweens_[i]));
        } else {
            if (kept != i) tweens_[kept] = std::move(tweens_[i]);
            ++kept;
        }
    }
    // The slots past `kept` hold only pointers that were moved from, so nothing is destroyed here.
    tweens_.resize(kept);
    // `removed` dies here, once the list is consistent again, in case a destructor calls back in.
}

// The list holds the strong reference and the handle a weak one, so dropping a tween from the list
// empties its handles unless a sequence has taken it over. The handle is made first because the
// pointer is then moved away.
TweenHandle TweenManager::adopt(std::shared_ptr<Tween> tween) {
    TweenHandle handle(tween);
    tweens_.push_back(std::move(tween));
    return handle;
}

// Leaves the target unset, so killByTarget() cannot find the tween until setTarget() is called;
// the pointer overloads set it themselves.
TweenHandle TweenManager::to(std::function<float()> getter, std::function<void(float)> setter, float end,
                             float duration) {
    return adopt(valueTween<float>(std::move(getter), std::move(setter), end, duration));
}

TweenHandle TweenManager::to(std::function<glm::vec2()> getter, std::function<void(glm::vec2)> setter,
                             glm::vec2 end, float duration) {
    return adopt(valueTween<glm::vec2>(std::move(getter), std::move(setter), end, duration));
}

TweenHandle TweenManager::to(std::function<glm::vec3()> getter, std::function<void(glm::vec3)> setter,
                             glm::vec3 end, float duration) {
    return adopt(valueTween<glm::vec3>(std::move(getter), std::move(setter), end, duration));
}

TweenHandle TweenManager::to(std::function<glm::vec4()> getter, std::function<void(glm::vec4)> setter,
                             glm::vec4 end, float duration) {
    return adopt(valueTween<glm::vec4>(std::move(getter), std::move(setter), end, duration));
}

TweenHandle TweenManager::to(float* value, float end, float duration) {
    return adopt(pointerTween(value, end, duration));
}

TweenHandle TweenManager::to(glm::vec2* value, glm::vec2 end, float duration) {
    return adopt(pointerTween(value, end, duration));
}

TweenHandle TweenManager::to(glm::vec3* value, glm::vec3 end, float duration) {
    return adopt(pointerTween(value, end, duration));
}

TweenHandle TweenManager::to(glm::vec4* value, glm::vec4 end, float duration) {
    return adopt(pointerTween(value, end, duration));
}

// The getter returns a captured copy of `from`, so the start is the same however late the tween
// begins. No target is set.
TweenHandle TweenManager::value(float from, float to, float duration, std::function<void(float)> onValue) {
    return adopt(valueTween<float>([from] { return from; }, std::move(onValue), to, duration));
}

TweenHandle TweenManager::value(glm::vec4 from, glm::vec4 to, float duration,
                                std::function<void(glm::vec4)> onValue) {
    return adopt(valueTween<glm::vec4>([from] { return from; }, std::move(onValue), to, duration));
}

// The callback is the tween's onComplete: killing the tween early drops the call, while killing it
// with completion makes the call at once.
TweenHandle TweenManager::delayedCall(float delay, std::function<void()> callback) {
    // An empty sequence is a tween that only takes time.
    auto wait = std::make_shared<Sequence>();
    wait->setDelay(delay);
    wait->setOnComplete(std::move(callback));
    return adopt(std::move(wait));
}

TweenHandle TweenManager::rotate(std::function<glm::quat()> getter, std::function<void(glm::quat)> setter,
                                 glm::quat end, float duration) {
    return adopt(std::make_shared<RotationTween>(std::move(getter), std::move(setter), end, duration));
}

// A quaternion end names only an orientation, in which 370 degrees equals 10; angles can tell the
// two apart, so this overload also takes a mode.
TweenHandle TweenManager::rotate(std::function<glm::quat()> getter, std::function<void(glm::quat)> setter,
                                 glm::vec3 eulerDegrees, float duration, RotateMode mode) {
    return adopt(
        std::make_shared<RotationTween>(std::move(getter), std::move(setter), eulerDegrees, duration, mode));
}

// The offsets are worked out here, at the call, and not when the tween starts. The path and the
// tween are given the same duration, and the two must stay equal for the path to fit the timeline.
TweenHandle TweenManager::punch(std::function<glm::vec3()> getter, std::function<void(glm::vec3)> setter,
                                glm::vec3 punch, float duration, int vibrato, float elasticity) {
    return adopt(std::make_shared<PathTween<glm::vec3>>(
        std::move(getter), std::move(setter), OffsetPath::punch(punch, duration, vibrato, elasticity),
        duration));
}

TweenHandle TweenManager::punch(std::function<glm::vec2()> getter, std::function<void(glm::vec2)> setter,
                                glm::vec2 punch, float duration, int vibrato, float elasticity) {
    // The path is built from 3D offsets, so the planar punch is lifted with z = 0.
    return adopt(std::make_shared<PathTween<glm::vec2>>(
        std::move(getter), std::move(setter),
        OffsetPath::punch(glm::vec3(punch, 0.0f), duration, vibrato, elasticity), duration));
}

// The angles pass through OffsetPath as a plain vector, just as a position punch does; the
// quaternion type of the PathTween is what makes them a rotation.
TweenHandle TweenManager::punchRotation(std::function<glm::quat()> getter,
                                        std::function<void(glm::quat)> setter, glm::vec3 punchDegrees,
                                        float duration, int vibrato, float elasticity) {
    return adopt(std::make_shared<PathTween<glm::quat>>(
        std::move(getter), std::move(setter), OffsetPath::punch(punchDegrees, duration, vibrato, elasticity),
        duration));
}

// random01 is handed to OffsetPath::shake() during this call, so the path is made before the
// tween's delay has run, as for punches.
TweenHandle TweenManager::shakeVector(std::function<glm::vec3()> getter,
                                      std::function<void(glm::vec3)> setter, float duration,
                                      glm::vec3 strength, const std::function<float()>& random01, int vibrato,
                                      float randomness, bool fadeOut) {
    return adopt(std::make_shared<PathTween<glm::vec3>>(
        std::move(getter), std::move(setter),
        OffsetPath::shake(strength, duration, vibrato, randomness, fadeOut, random01), duration));
}

TweenHandle TweenManager::shakePlanar(std::function<glm::vec2()> getter,
                                      std::function<void(glm::vec2)> setter, float duration,
                                      glm::vec2 strength, const std::function<float()>& random01, int vibrato,
                                      float randomness, bool fadeOut) {
    return adopt(std::make_shared<PathTween<glm::vec2>>(
        std::move(getter), std::move(setter),
        OffsetPath::shake(glm::vec3(strength, 0.0f), duration, vibrato, randomness, fadeOut, random01),
        duration));
}

TweenHandle TweenManager::shakeQuat(std::function<glm::quat()> getter, std::function<void(glm::quat)> setter,
                                    float duration, glm::vec3 strength,
                                    const std::function<float()>& random01, int vibrato, float randomness,
                                    bool fadeOut) {
    return adopt(std::make_shared<PathTween<glm::quat>>(
        std::move(getter), std::move(setter),
        OffsetPath::shake(strength, duration, vibrato, randomness, fadeOut, random01), duration));
}

// Does not use adopt(), whose TweenHandle lacks the building calls. The sequence is in the list
// from the start, so finish building it before the next update() advances it.
SequenceHandle TweenManager::sequence() {
    auto sequence = std::make_shared<Sequence>();
    SequenceHandle handle(sequence);
    tweens_.push_back(std::move(sequence));
    return handle;
}

// Runs `action` on the tweens that are neither killed nor nested and that `match` accepts, and
// returns how many there were. The size is read again on each pass, so tweens added by callbacks
// are visited too.
template <class Match, class Action>
int TweenManager::forEachLive(Match&& match, Action&& action) {
    int affected = 0;
    // By index and by strong reference: the action may run callbacks that create or kill tweens.
    for (size_t i = 0; i < tweens_.size(); ++i) {
        const std::shared_ptr<Tween> tween = tweens_[i];
        if (tween->isKilled() || tween->isNested() || !match(*tween)) continue;
        action(*tween);
        ++affected;
    }
    return affected;
}

int TweenManager::killByTarget(const void* target, bool complete) {
    if (!target) return 0;  // untargeted tweens are not one group
    const int killed = forEachLive([target](const Tween& t) { return t.target() == target; },
                                   [complete](Tween& t) { t.kill(complete); });
    // Does nothing when called from a callback inside update(); the dead tweens then stay listed,
    // but skipped, until the update ends.
    compact();
    return killed;
}

// The text behind `id` must stay valid for the whole call, because callbacks raised by one kill
// run before the next tween is compared.
int TweenManager::killById(std::string_view id, bool complete) {
    const int killed = forEachLive([id](const Tween& t) { return t.id() == id; },
                                   [complete](Tween& t) { t.kill(complete); });
    compact();
    return killed;
}

// With `complete` set, finite tweens jump to their end and raise their callbacks first; endless
// ones are simply killed.
int TweenManager::killAll(bool complete) {
    const int killed =
        forEachLive([](const Tween&) { return true; }, [complete](Tween& t) { t.kill(complete); });
    compact();
    return killed;
}

// Counts the tweens matched, including those already paused. Nothing leaves the list, so there is
// no need to compact.
int TweenManager::pauseByTarget(const void* target) {
    if (!target) return 0;  // untargeted tweens are not one group
    return forEachLive([target](const Tween& t) { return t.target() == target; },
                       [](Tween& t) { t.pause(); });
}

// Only lifts the pause: a complete tween that was kept stays complete, though it is counted.
int TweenManager::playByTarget(const void* target) {
    if (!target) return 0;  // untargeted tweens are not one group
    return forEachLive([target](const Tween& t) { return t.target() == target; }, [](Tween& t) { t.play(); });
}

// A tween still waiting in its delay counts as tweening; a paused or complete one does not.
bool TweenManager::isTweening(const void* target) const {
    if (!target) return false;
    for (const auto& tween : tweens_) {
        if (!tween->isKilled() && !tween->isNested() && tween->target() == target && tween->isPlaying())
            return true;
    }
    return false;
}

// Includes paused tweens and complete ones kept without auto-kill. The list's own size would be
// too high while dead or nested entries wait for compact().
size_t TweenManager::count() const {
    size_t live = 0;
    for (const auto& tween : tweens_) {
        if (!tween->isKilled() && !tween->isNested()) ++live;
    }
    return live;
}

}  // namespace engine
