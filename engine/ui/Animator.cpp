/*
 * Runs a state machine whose states play clips. An update enters the default state if none is
 * current, moves the clock, raises the clip events passed on the way, poses the object, reports
 * the end of the state and then tries transitions. The parameter values, copied from the
 * controller, are what the setters write and the transition conditions read. Entering a state,
 * whether by play or by a transition, goes through enter, which resets the clock and the finished
 * flag together.
 */
#include "engine/ui/Animator.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// Returned by reference when there is no current state, so it has to outlive the call.
const std::string kNoState;

}  // namespace

// Only the settings and the controller carry over: parameters return to their defaults, and the
// events start without the source's subscribers.
Animator::Animator(const Animator& other)
    : Cloneable<Animator>(other), updateMode_(other.updateMode_), speed_(other.speed_) {
    resetTo(other.controller_);
}

void Animator::resetTo(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    values_.clear();
    // -1 means no state entered yet; the next update sees it and enters the default state. The
    // clock and finished flag can stay stale until then, since enter sets both.
    state_ = -1;
    if (!controller_) return;
    for (const auto& p : controller_->parameters()) values_.push_back({p.name, p.type, p.defaultValue});
}

void Animator::setController(std::shared_ptr<const AnimatorController> controller) {
    resetTo(std::move(controller));
    // An animator already running shows its default state's first pose at once.
    if (isActiveAndEnabled()) update(0.f);
}

Animator::Value* Animator::find(std::string_view name, AnimatorParameterType type) {
    for (Value& v : values_)
        if (v.name == name) {
            if (v.type == type) return &v;
            // The first parameter with this name decides; one of another type is reported like a
            // missing one.
            break;
        }
    Log::warning("[Animator] " + object().name() + " has no parameter " + std::string(name) +
                 " of that type");
    return nullptr;
}

// Unlike the typed lookup, this ignores the type and does not log, so getFloat on a bool parameter
// yields 0 or 1.
const Animator::Value* Animator::find(std::string_view name) const {
    for (const Value& v : values_)
        if (v.name == name) return &v;
    return nullptr;
}

void Animator::setFloat(std::string_view name, float value) {
    if (Value* v = find(name, AnimatorParameterType::Float)) v->value = value;
}

void Animator::setInteger(std::string_view name, int value) {
    // All parameters are stored as float, so whole numbers are exact only up to 16777216 in
    // magnitude.
    if (Value* v = find(name, AnimatorParameterType::Int)) v->value = static_cast<float>(value);
}

void Animator::setBool(std::string_view name, bool value) {
    if (Value* v = find(name, AnimatorParameterType::Bool)) v->value = value ? 1.f : 0.f;
}

void Animator::setTrigger(std::string_view name) {
    if (Value* v = find(name, AnimatorParameterType::Trigger)) v->value = 1.f;
}

void Animator::resetTrigger(std::string_view name) {
    if (Value* v = find(name, AnimatorParameterType::Trigger)) v->value = 0.f;
}

float Animator::getFloat(std::string_view name) const {
    const Value* v = find(name);
    return v ? v->value : 0.f;
}

int Animator::getInteger(std::string_view name) const {
    const Value* v = find(name);
    return v ? static_cast<int>(v->value) : 0;
}

bool Animator::getBool(std::string_view name) const {
    const Value* v = find(name);
    return v && v->value != 0.f;
}

bool Animator::hasParameter(std::string_view name) const {
    return find(name) != nullptr;
}

bool Animator::play(std::string_view state, float normalizedTime) {
    const int index = controller_ ? controller_->stateIndex(state) : -1;
    if (index < 0) {
        Log::warning("[Animator] " + object().name() + " has no state " + std::string(state));
        return false;
    }
    enter(index, normalizedTime);
    // Poses the object now rather than at the next update.
    sample();
    return true;
}

const std::string& Animator::currentStateName() const {
    if (!controller_ || state_ < 0) return kNoState;
    return controller_->states()[static_cast<std::size_t>(state_)].name;
}

float Animator::currentStateLength() const {
    if (!controller_ || state_ < 0) return 0.f;
    const auto& clip = controller_->states()[static_cast<std::size_t>(state_)].clip;
    return clip ? clip->length() : 0.f;
}

float Animator::currentStateNormalizedTime() const {
    const float length = currentStateLength();
    // 3 seconds into a 2 second clip gives 1.5. A state without a clip, or with an empty one,
    // counts as complete as soon as it is entered, so it finishes at the next check and exit times
    // up to 1 are already met.
    return length > 0.f ? time_ / length : (state_ >= 0 ? 1.f : 0.f);
}

void Animator::enter(int state, float normalizedTime) {
    state_ = state;
    // The length is that of the new state, so state_ must be set first. Entering a 2 second clip
    // at 0.5 starts the clock at 1.
    time_ = std::isfinite(normalizedTime) ? normalizedTime * currentStateLength() : 0.f;
    finished_ = false;
    // Raised last, so handlers already see the new state and its time.
    stateEntered.invoke(currentStateName());
}

bool Animator::conditionsHold(const AnimatorController::Transition& t) const {
    using Mode = AnimatorController::Condition::Mode;
    for (const auto& c : t.conditions) {
        const Value* v = find(c.parameter);
        // An unknown parameter blocks the whole transition, even for IfNot.
        if (!v) return false;
        bool ok = false;
        switch (c.mode) {
            case Mode::If:
                ok = v->value != 0.f;
                break;
            case Mode::IfNot:
                ok = v->value == 0.f;
                break;
            case Mode::Greater:
                ok = v->value > c.threshold;
                break;
            case Mode::Less:
                ok = v->value < c.threshold;
                break;
            case Mode::Equals:
                ok = v->value == c.threshold;
                break;
            case Mode::NotEqual:
                ok = v->value != c.threshold;
                break;
        }
        if (!ok) return false;
    }
    // Exit time is a further requirement on top of the conditions. With 0.75 on a 2 second clip it
    // is met from 1.5 seconds on and, as loops are counted, stays met in later passes.
    if (t.hasExitTime) return currentStateNormalizedTime() >= t.exitTime;
    // A transition with neither conditions nor exit time would fire every frame: it never does.
    return !t.conditions.empty();
}

bool Animator::tryTransitions() {
    const auto& transitions = controller_->transitions();
    const std::string& current = currentStateName();
    for (int pass = 0; pass < 2; ++pass)
        for (const auto& t : transitions) {
            const bool fromAny = t.from.empty();
            // The first pass takes only transitions with an empty source, the second only those
            // leaving the current state.
            if (pass == 0 ? !fromAny : t.from != current) continue;
            // Otherwise a from-any transition whose conditions stay true would restart its own
            // target on every update.
            if (fromAny && t.to == current) continue;
            if (!conditionsHold(t)) continue;
            const int target = controller_->stateIndex(t.to);
            if (target < 0) continue;
            // Triggers are cleared only for the transition taken, and before enter, so one set
            // again by a stateEntered handler survives.
            for (const auto& c : t.conditions)
                for (Value& v : values_)
                    if (v.name == c.parameter && v.type == AnimatorParameterType::Trigger) v.value = 0.f;
            enter(target, 0.f);
            return true;
        }
    return false;
}

void Animator::fireEvents(float from, float to) {
    const auto& clip = controller_->states()[static_cast<std::size_t>(state_)].clip;
    if (!clip || clip->events().empty() || !(to > from)) return;
    const float length = clip->length();
    if (!(length > 0.f)) return;
    // Walk the passes of the clip the step covers (several when a short looping clip is stepped far).
    const float end = clip->loop() ? to : std::min(to, length);
    for (float passStart = std::floor(from / length) * length; passStart < end; passStart += length) {
        for (const auto& e : clip->events()) {
            const float at = passStart + e.time;
            // The start is excluded and the end included, so an event exactly on the border of two
            // steps fires once. With a looping 1 second clip, an event at 0.25 and a step from 0.5
            // to 2.5, it fires at 1.25 and 2.25.
            if (at > from && at <= end) animationEvent.invoke(e.name);
        }
        if (!clip->loop()) break;
    }
}

void Animator::sample() {
    if (state_ < 0) return;
    const auto& clip = controller_->states()[static_cast<std::size_t>(state_)].clip;
    if (clip) clip->sample(object(), time_);
}

void Animator::update(float dt) {
    if (!controller_ || controller_->states().empty()) return;
    if (state_ < 0) {
        const int start = controller_->stateIndex(controller_->defaultState());
        // An unknown default state falls back to the first one.
        enter(start >= 0 ? start : 0, 0.f);
    }
    const auto& state = controller_->states()[static_cast<std::size_t>(state_)];
    const float step = (std::isfinite(dt) ? dt : 0.f) * speed_ * state.speed;
    const float before = time_;
    time_ += step;
    // Comes before the transitions, so the events belong to the state that was playing during this
    // step. A zero or backward step raises none.
    fireEvents(before, time_);
    // The state's pose for this time first, so a state left at its end leaves its last pose behind.
    sample();
    if (!finished_ && currentStateNormalizedTime() >= 1.f) {
        // Set before the event: a handler that calls play resets the flag for the new state, and
        // setting it afterwards would suppress that state's own finish.
        finished_ = true;
        stateFinished.invoke(currentStateName());
    }
    if (tryTransitions()) sample();
}

void Animator::OnEnable() {
    // Only an animator with no state yet is started here; one that is enabled again goes on from
    // where it stood.
    if (controller_ && state_ < 0) update(0.f);
}

void Animator::Update() {
    const Time& time = engine().time();
    update(updateMode_ == UpdateMode::UnscaledTime ? time.unscaledDeltaTime() : time.deltaTime());
}

}  // namespace engine
