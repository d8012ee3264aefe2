#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/TweenValue.h"

namespace engine {

// The timeline shared by every tween: an optional delay, then `loops` loops of `duration` seconds each,
// shaped by an ease, with callbacks at the interesting moments. Subclasses say what a point on the timeline
// means (a value, a rotation, a path, or a whole sequence of tweens).
//
// Users never hold a Tween: the TweenManager (or the Sequence it was put in) owns it and users talk to it
// through handles, which do nothing once it is gone. Start values are read when the tween actually starts
// (after its delay), so that tweens queued behind others pick up where those left the target.
class Tween {
  public:
    using Callback = std::function<void()>;
    using EaseFunction = std::function<float(float)>;

    virtual ~Tween();
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    // ---- Configuration (meant to be set before the tween starts).
    void setDelay(float seconds);
    // `count` loops; -1 loops for ever. A tween inside a sequence must loop a finite number of times.
    void setLoops(int count, LoopType type);
    void setEase(Ease ease);
    void setEase(Ease ease, float overshootOrAmplitude, float period);
    // A custom curve mapping progress 0..1 to eased progress (an AnimationCurve, say).
    void setEase(EaseFunction ease);
    // The end value is added to the start value instead of replacing it.
    void setRelative(bool relative);
    // Start from `value` instead of the target's current value; the value is applied at once so that it
    // shows during the delay. Asserts when the value's type does not match the tween.
    virtual void setFrom(const TweenValue& value);
    // Unscaled tweens advance with real time, so they keep running while the game's time scale is 0.
    void setUnscaled(bool unscaled);
    // Identifies the tween for TweenManager::killByTarget; never dereferenced.
    void setTarget(const void* target);
    void setId(std::string id);
    // By default a finished tween is killed; without auto-kill it stays, complete, and can be restarted.
    void setAutoKill(bool autoKill);
    // Ties the tween to an owner: once the owner has gone the tween is killed without calling anything,
    // so no setter or callback ever runs into a destroyed object.
    void link(std::weak_ptr<const void> owner);
    void link(std::function<bool()> ownerAlive);

    void setOnStart(Callback callback);
    void setOnUpdate(Callback callback);
    void setOnStepComplete(Callback callback);
    void setOnComplete(Callback callback);
    void setOnKill(Callback callback);

    // ---- Control. A tween nested in a sequence is driven by its sequence and ignores these.
    // One frame of a top-level tween.
    void advance(float deltaTime);
    void pause();
    void play();
    void restart(bool includeDelay);
    // Jumps to the end (nothing for infinite loops).
    void complete(bool withCallbacks);
    // Stops the tween for good, completing it first when asked; raises onKill.
    void kill(bool completeFirst);

    // ---- Queries.
    bool isKilled() const { return killed_; }
    bool isNested() const { return nested_; }
    bool isPaused() const { return paused_; }
    bool isComplete() const { return complete_; }
    bool isPlaying() const { return !killed_ && !paused_ && !complete_; }
    bool hasStarted() const { return started_; }
    bool isUnscaled() const { return unscaled_; }
    bool isInfinite() const { return loops_ < 0; }
    // Played time after the delay, over all loops or within the current one.
    float elapsed(bool includeLoops) const;
    // One loop, or all loops (infinity for infinite loops); the delay is not included.
    float duration(bool includeLoops) const;
    float delay() const { return delay_; }
    int loops() const { return loops_; }
    int completedLoops() const;
    const void* target() const { return target_; }
    const std::string& id() const { return id_; }
    // Delay plus all loops: the span the tween takes inside a sequence.
    float span() const { return delay_ + duration(true); }

  protected:
    Tween(float duration, Ease defaultEase);

    void setLoopDuration(float duration);
    float easeAt(float t) const;
    bool isRelative() const { return relative_; }
    LoopType loopType() const { return loopType_; }
    // Whether the linked owner (if any) is still there.
    bool ownerAlive() const;
    // Leaves without raising anything: used when the owner has gone.
    void killSilently();

    // Reads the start state; called once, when the timeline first passes the delay.
    virtual void captureStart() = 0;
    // Shows the timeline at `position` seconds into loop `loop`. The default eases the loop's progress
    // (reversed on the backward loops of a yoyo) and hands it to applyEased.
    virtual void applyLoop(int loop, float position, bool callbacks);
    // Shows eased progress `eased` (which may overshoot [0, 1]) after `increments` incremental loops.
    virtual void applyEased(float eased, int increments);
    // Called between two loops that do not yoyo; sequences rewind their children here.
    virtual void beginNextLoop() {}
    // Puts the target back at its start state (restart).
    virtual void rewind();

  private:
    friend class Sequence;

    // Moves the timeline to `total` seconds since the tween began (delay included), forwards or
    // backwards, raising the callbacks it crosses when `callbacks` is set.
    void seek(float total, bool callbacks);
    void markNested() { nested_ = true; }
    // Back to the very beginning, start state shown, as a sequence does to its parts between loops.
    void rewindAsChild();
    // A callback that may be replaced while it runs (a callback re-pointing itself): the replacement waits
    // until the running call returns, because overwriting a std::function destroys the code being executed.
    struct CallbackSlot {
        Callback callback;
        Callback pending;
        bool hasPending = false;
        int running = 0;
    };

    // Raises a callback; false when the tween was killed, restarted or completed meanwhile, in which case
    // the caller must stop what it was doing.
    bool fire(const Callback& callback, std::uint32_t epoch);
    bool fire(CallbackSlot& slot, std::uint32_t epoch);
    // applyLoop guarded by the owner check; false when the caller must stop.
    bool show(int loop, float position, bool callbacks, std::uint32_t epoch);
    bool interrupted(std::uint32_t epoch) const { return killed_ || epoch_ != epoch; }
    int effectiveLoops() const;
    void finishKill();
    static void replaceCallback(CallbackSlot& slot, Callback callback);

    float duration_ = 0.0f;
    float delay_ = 0.0f;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    Ease ease_;
    float easeParameter_;
    float easePeriod_ = kDefaultElasticPeriod;
    EaseFunction easeFunction_;
    bool relative_ = false;
    bool unscaled_ = false;
    bool autoKill_ = true;

    const void* target_ = nullptr;
    std::string id_;
    bool hasWeakOwner_ = false;
    std::weak_ptr<const void> weakOwner_;
    std::function<bool()> ownerAlive_;

    CallbackSlot onStart_;
    CallbackSlot onUpdate_;
    CallbackSlot onStepComplete_;
    CallbackSlot onComplete_;
    CallbackSlot onKill_;

    float total_ = 0.0f;
    // Bumped by every restart, completion and kill, so that a timeline walk that raised a callback can tell
    // that the callback moved the tween under its feet.
    std::uint32_t epoch_ = 0;
    bool started_ = false;
    bool complete_ = false;
    bool paused_ = false;
    bool killed_ = false;
    bool nested_ = false;
};

}  // namespace engine
