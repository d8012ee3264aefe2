/*
 * Runs one tween's clock and turns it into loops, eased progress and callbacks. advance() adds a
 * frame's time and complete() jumps to the end; both go through seek(), which walks the loops
 * crossed, shows each point through show() and raises callbacks through fire(). Any callback may
 * kill, restart or complete the same tween, so these steps compare epoch_ with the value taken at
 * the start of the walk and stop when it has changed. The linked owner is checked before the
 * target is touched or a callback runs.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <limits>

namespace engine {

Tween::Tween(float duration, Ease defaultEase)
    : ease_(defaultEase), easeParameter_(defaultEaseParameter(defaultEase)) {
    setLoopDuration(duration);
}

Tween::~Tween() = default;

void Tween::setDelay(float seconds) {
    // An infinite delay would keep the tween from ever starting, so non-finite values become 0, as
    // negative ones do.
    delay_ = std::isfinite(seconds) ? std::max(0.0f, seconds) : 0.0f;
}

void Tween::setLoops(int count, LoopType type) {
    assert(!(nested_ && count < 0) && "a tween inside a sequence cannot loop for ever");
    // A nested tween needs a finite span, so an endless request falls back to one loop; so does a
    // count of 0. Other negative counts are stored as -1.
    if (count == 0 || (nested_ && count < 0)) count = 1;
    loops_ = count < 0 ? -1 : count;
    loopType_ = type;
}

void Tween::setEase(Ease ease) {
    setEase(ease, defaultEaseParameter(ease), kDefaultElasticPeriod);
}

void Tween::setEase(Ease ease, float overshootOrAmplitude, float period) {
    ease_ = ease;
    easeParameter_ = overshootOrAmplitude;
    easePeriod_ = period;
    // easeAt() prefers the custom curve, so a named ease would have no effect while one was still
    // set.
    easeFunction_ = nullptr;
}

void Tween::setEase(EaseFunction ease) {
    // The named ease stays stored underneath; passing an empty function brings it back.
    easeFunction_ = std::move(ease);
}

void Tween::setRelative(bool relative) {
    relative_ = relative;
}

void Tween::setFrom(const TweenValue&) {
    assert(false && "this kind of tween has no start value to set");
}

void Tween::setUnscaled(bool unscaled) {
    unscaled_ = unscaled;
}

void Tween::setTarget(const void* target) {
    target_ = target;
}

void Tween::setId(std::string id) {
    id_ = std::move(id);
}

void Tween::setAutoKill(bool autoKill) {
    autoKill_ = autoKill;
}

void Tween::link(std::weak_ptr<const void> owner) {
    // A weak_ptr that was never set also reports expired, so the flag tells "no owner linked" from
    // "owner gone".
    hasWeakOwner_ = true;
    weakOwner_ = std::move(owner);
}

void Tween::link(std::function<bool()> ownerAlive) {
    ownerAlive_ = std::move(ownerAlive);
}

void Tween::setOnStart(Callback callback) {
    replaceCallback(onStart_, std::move(callback));
}
void Tween::setOnUpdate(Callback callback) {
    replaceCallback(onUpdate_, std::move(callback));
}
void Tween::setOnStepComplete(Callback callback) {
    replaceCallback(onStepComplete_, std::move(callback));
}
void Tween::setOnComplete(Callback callback) {
    replaceCallback(onComplete_, std::move(callback));
}
void Tween::setOnKill(Callback callback) {
    replaceCallback(onKill_, std::move(callback));
}

void Tween::replaceCallback(CallbackSlot& slot, Callback callback) {
    // The last replacement made during a run wins. hasPending is kept apart from pending because
    // an empty callback is a valid replacement: it removes the old one.
    if (slot.running > 0) {
        slot.pending = std::move(callback);
        slot.hasPending = true;
    } else {
        slot.callback = std::move(callback);
    }
}

void Tween::advance(float deltaTime) {
    if (killed_ || nested_) return;
    if (!ownerAlive()) {
        killSilently();
        return;
    }
    if (paused_ || complete_) return;
    // A negative or non-finite step counts as 0. seek() still runs then, so a started tween shows
    // its value and raises onUpdate again.
    const float step = std::isfinite(deltaTime) ? std::max(0.0f, deltaTime) : 0.0f;
    seek(total_ + step, true);
    // Tested after the walk because a callback may have restarted the tween, which clears
    // complete_ and spares it, or killed it already.
    if (complete_ && autoKill_ && !killed_) finishKill();
}

void Tween::pause() {
    if (!nested_) paused_ = true;
}

void Tween::play() {
    if (!nested_) paused_ = false;
}

void Tween::restart(bool includeDelay) {
    if (nested_ || killed_) return;
    if (!ownerAlive()) {
        killSilently();
        return;
    }
    // Stops a walk further up the stack, and must come before rewind(), which takes the current
    // epoch as its own. started_ stays set, so neither captureStart() nor onStart runs again.
    ++epoch_;
    complete_ = false;
    paused_ = false;
    if (started_) rewind();
    total_ = includeDelay ? 0.0f : delay_;
}

void Tween::rewindAsChild() {
    if (killed_) return;
    total_ = 0.0f;
    complete_ = false;
    if (started_) rewind();
}

void Tween::complete(bool withCallbacks) {
    // Already complete means finished earlier, or finishing further up the stack (a completion callback
    // asking again): either way there is nothing to do, and killing now would cut off its callbacks.
    if (nested_ || killed_ || loops_ < 0 || complete_) return;
    // Bumped before seek() takes its copy, so an interrupted outer walk stops while this one runs
    // through.
    ++epoch_;
    seek(span(), withCallbacks);
    if (complete_ && autoKill_ && !killed_) finishKill();
}

void Tween::kill(bool completeFirst) {
    if (nested_ || killed_) return;
    if (completeFirst) {
        complete(true);
        // With auto-kill on, completing has already raised onKill. An endless tween or one without
        // auto-kill gets past this line and is killed below.
        if (killed_) return;
    }
    finishKill();
}

void Tween::finishKill() {
    // Set before onKill is raised, so that a kill() from inside the callback returns at once.
    killed_ = true;
    ++epoch_;
    fire(onKill_, epoch_);
}

void Tween::killSilently() {
    killed_ = true;
    ++epoch_;
}

// Both kinds of link may be set together; the tween lives only while neither reports its owner
// gone.
bool Tween::ownerAlive() const {
    if (hasWeakOwner_ && weakOwner_.expired()) return false;
    return !ownerAlive_ || ownerAlive_();
}

// With delay 1, duration 2 and 3 loops, a total_ of 6 gives 5 seconds played; two loops are done,
// so 1 second within the current one. A complete tween reports a full loop, not 0.
float Tween::elapsed(bool includeLoops) const {
    float played = std::max(0.0f, total_ - delay_);
    if (loops_ >= 0) played = std::min(played, duration_ * static_cast<float>(effectiveLoops()));
    if (includeLoops) return played;
    if (complete_) return duration_;
    return played - duration_ * static_cast<float>(completedLoops());
}

float Tween::duration(bool includeLoops) const {
    if (!includeLoops) return duration_;
    if (loops_ < 0) return std::numeric_limits<float>::infinity();
    return duration_ * static_cast<float>(loops_);
}

int Tween::completedLoops() const {
    if (complete_) return effectiveLoops();
    if (duration_ <= 0.0f) return 0;
    const int done = static_cast<int>(std::max(0.0f, total_ - delay_) / duration_);
    // The last loop counts only once complete_ is set. total_ already holds the destination while
    // seek() raises callbacks for earlier loops, so the division alone could report all loops done
    // too soon.
    return loops_ < 0 ? done : std::min(done, loops_ - 1);
}

void Tween::setLoopDuration(float duration) {
    duration_ = std::isfinite(duration) ? std::max(0.0f, duration) : 0.0f;
}

float Tween::easeAt(float t) const {
    if (easeFunction_) return easeFunction_(t);
    return evaluateEase(ease_, t, easeParameter_, easePeriod_);
}

int Tween::effectiveLoops() const {
    // An endless loop of nothing would never let time move on.
    if (loops_ < 0 && duration_ <= 0.0f) return 1;
    return loops_;
}

void Tween::applyLoop(int loop, float position, bool) {
    float t = duration_ > 0.0f ? position / duration_ : 1.0f;
    // Odd loops run backwards: 0.5 s into a 2 s loop gives 0.25, mirrored to 0.75. Mirroring
    // before the ease makes the way back retrace the same curve.
    if (loopType_ == LoopType::Yoyo && loop % 2 == 1) t = 1.0f - t;
    applyEased(easeAt(t), loopType_ == LoopType::Incremental ? loop : 0);
}

void Tween::applyEased(float, int) {}

void Tween::rewind() {
    show(0, 0.0f, false, epoch_);
}

bool Tween::fire(const Callback& callback, std::uint32_t epoch) {
    if (callback) {
        // Checked right before the call, since an earlier callback in the same walk may have
        // destroyed the owner.
        if (!ownerAlive()) {
            killSilently();
            return false;
        }
        callback();
    }
    return !interrupted(epoch);
}

bool Tween::fire(CallbackSlot& slot, std::uint32_t epoch) {
    if (!slot.callback) return !interrupted(epoch);
    ++slot.running;
    const bool carryOn = fire(slot.callback, epoch);
    // running exceeds 1 when a callback sets off itself again; the swap waits for the outermost
    // call. It happens even if the callback killed the tween.
    if (--slot.running == 0 && slot.hasPending) {
        slot.callback = std::move(slot.pending);
        slot.pending = nullptr;
        slot.hasPending = false;
    }
    return carryOn;
}

bool Tween::show(int loop, float position, bool callbacks, std::uint32_t epoch) {
    // A callback raised a moment ago may have destroyed the owner; check before touching the target.
    if (!ownerAlive()) {
        killSilently();
        return false;
    }
    applyLoop(loop, position, callbacks);
    return !interrupted(epoch);
}

// Going forward visits the end of every loop crossed; going backward jumps straight to the
// destination. total_ is stored before anything is shown, so callbacks that query the tween see
// the destination time.
void Tween::seek(float total, bool callbacks) {
    if (killed_) return;
    if (!ownerAlive()) {
        killSilently();
        return;
    }
    const float previous = total_;
    const float next = std::max(0.0f, total);
    // Standing still counts as forward. A complete tween ignores forward moves; only going back
    // reopens it.
    const bool forward = next >= previous;
    if (forward && complete_) return;
    total_ = next;
    const std::uint32_t epoch = epoch_;

    if (total_ < delay_) {
        // Back inside the delay of a tween that had started: show its start.
        if (started_ && !forward) {
            complete_ = false;
            show(0, 0.0f, callbacks, epoch);
        }
        return;
    }
    if (!started_) {
        started_ = true;
        // The start is read before onStart, so changes that callback makes to the target do not
        // alter the captured start.
        captureStart();
        if (interrupted(epoch)) return;
        if (callbacks && !fire(onStart_, epoch)) return;
    }

    const int loops = effectiveLoops();
    const float played = total_ - delay_;
    // A loop of no length ends as soon as the delay is over, since 0 >= 0.
    const bool ends = loops > 0 && played >= duration_ * static_cast<float>(loops);
    // With duration 2 and 3 loops, time 5 is loop 2 at position 1, and time 2 is already loop 1 at
    // position 0. Capping the loop index keeps a late time in the last loop.
    auto locate = [&](float time, int& loop, float& position) {
        if (duration_ <= 0.0f) {
            loop = 0;
            position = 0.0f;
            return;
        }
        loop = static_cast<int>(time / duration_);
        if (loops > 0) loop = std::min(loop, loops - 1);
        position = std::min(duration_, time - duration_ * static_cast<float>(loop));
    };
    int loop = 0;
    float position = 0.0f;
    if (ends) {
        loop = loops - 1;
        position = duration_;
    } else {
        locate(played, loop, position);
    }

    if (!forward) {
        complete_ = false;
        if (!show(loop, position, callbacks, epoch)) return;
        if (callbacks) fire(onUpdate_, epoch);
        return;
    }

    int previousLoop = 0;
    float previousPosition = 0.0f;
    locate(std::max(0.0f, previous - delay_), previousLoop, previousPosition);
    // From 0.5 to 2.5 with duration 1, loops 0 and 1 are each shown at their end and raise
    // onStepComplete, then loop 2 is shown at 0.5. onUpdate is raised once for the whole walk.
    // beginNextLoop() runs at each boundary, whatever the loop type.
    for (int k = previousLoop; k < loop; ++k) {
        if (!show(k, duration_, callbacks, epoch)) return;
        if (callbacks && !fire(onStepComplete_, epoch)) return;
        beginNextLoop();
        if (interrupted(epoch)) return;
    }
    // Set before the last callbacks, so that complete() called from one returns at once and
    // restart() called from one can clear it again.
    if (ends) complete_ = true;
    if (!show(loop, position, callbacks, epoch)) return;
    if (callbacks && !fire(onUpdate_, epoch)) return;
    if (ends && callbacks) {
        if (!fire(onStepComplete_, epoch)) return;
        fire(onComplete_, epoch);
    }
}

}  // namespace engine
