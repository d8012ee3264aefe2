/*
 * Plays a list of child tweens and callbacks, ordered by start time, from a single playhead. The
 * adding methods build the list and grow the loop duration; captureStart then gathers the times
 * where items begin or end. On each update applyLoop converts the loop position to a timeline
 * time, moveTimeline cuts the way there at those times, and moveSegment seeks the children and
 * fires the callbacks. A kill or interruption makes moveSegment return false, which ends the move.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace engine {
namespace {

float sanitisedTime(float seconds) {
    return std::isfinite(seconds) ? std::max(0.0f, seconds) : 0.0f;
}

}  // namespace

Sequence::Sequence() : Tween(0.0f, Ease::Linear) {}

bool Sequence::append(std::shared_ptr<Tween> tween) {
    if (!adoptable(tween)) return false;
    const float start = length_;
    place(start, std::move(tween), nullptr);
    return true;
}

bool Sequence::prepend(std::shared_ptr<Tween> tween) {
    if (!adoptable(tween)) return false;
    // Existing items all move by the same amount, so the list stays sorted and the new item can go
    // in front.
    const float shift = tween->span();
    for (Item& item : items_) item.start += shift;
    length_ += shift;
    tween->markNested();
    items_.insert(items_.begin(), Item{0.0f, std::move(tween), nullptr});
    lastStart_ = 0.0f;
    setLoopDuration(length_);
    return true;
}

bool Sequence::insert(float time, std::shared_ptr<Tween> tween) {
    if (!adoptable(tween)) return false;
    place(sanitisedTime(time), std::move(tween), nullptr);
    return true;
}

bool Sequence::join(std::shared_ptr<Tween> tween) {
    if (!adoptable(tween)) return false;
    place(lastStart_, std::move(tween), nullptr);
    return true;
}

void Sequence::appendInterval(float seconds) {
    if (!layoutOpen()) return;
    // An interval is only extra length, not an item, so a later join still lines up with the last
    // tween or callback placed.
    length_ += sanitisedTime(seconds);
    setLoopDuration(length_);
}

void Sequence::prependInterval(float seconds) {
    if (!layoutOpen()) return;
    const float shift = sanitisedTime(seconds);
    for (Item& item : items_) item.start += shift;
    length_ += shift;
    setLoopDuration(length_);
}

void Sequence::appendCallback(Callback callback) {
    if (!layoutOpen() || !callback) return;
    place(length_, nullptr, std::move(callback));
}

void Sequence::insertCallback(float time, Callback callback) {
    if (!layoutOpen() || !callback) return;
    place(sanitisedTime(time), nullptr, std::move(callback));
}

bool Sequence::layoutOpen() const {
    assert(!hasStarted() && "a sequence cannot change once it has started");
    return !hasStarted() && !isKilled();
}

bool Sequence::adoptable(const std::shared_ptr<Tween>& tween) const {
    if (!layoutOpen() || !tween) return false;
    // An infinite tween has no finite span to lay out, and a started or nested one already follows
    // another clock.
    const bool ok = tween.get() != this && !tween->isNested() && !tween->hasStarted() && !tween->isKilled() &&
                    !tween->isInfinite();
    assert(ok && "only a fresh, finite tween that belongs to no sequence can join one");
    return ok;
}

void Sequence::place(float start, std::shared_ptr<Tween> tween, Callback callback) {
    const float span = tween ? tween->span() : 0.0f;
    if (tween) tween->markNested();
    // upper_bound places an item after those with an equal start, so ties keep the order in which
    // they were placed.
    const auto at = std::upper_bound(items_.begin(), items_.end(), start,
                                     [](float time, const Item& item) { return time < item.start; });
    items_.insert(at, Item{start, std::move(tween), std::move(callback)});
    lastStart_ = start;
    // An item that fits inside the timeline leaves the length alone. With length 2, a span of 3
    // inserted at 1 extends it to 4.
    length_ = std::max(length_, start + span);
    setLoopDuration(length_);
}

void Sequence::applyLoop(int loop, float position, bool callbacks) {
    const float length = duration(false);
    // An empty timeline counts as finished, which also avoids dividing by zero.
    float t = length > 0.0f ? position / length : 1.0f;
    if (loopType() == LoopType::Yoyo && loop % 2 == 1) t = 1.0f - t;
    // Back and Elastic easings leave [0, 1], but the playhead must not. On an odd yoyo loop of
    // length 4 with linear easing, position 1 becomes t = 0.75 and time 3.
    moveTimeline(std::clamp(easeAt(t), 0.0f, 1.0f) * length, callbacks);
}

void Sequence::beginNextLoop() {
    // A yoyo continues from where the playhead already stands, so its children must keep their
    // state.
    if (loopType() != LoopType::Yoyo) rewindChildren();
}

void Sequence::rewind() {
    rewindChildren();
}

void Sequence::rewindChildren() {
    // Backwards, so that where several children drive one target the earliest one's start wins.
    for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
        if (it->tween) it->tween->rewindAsChild();
    }
    playhead_ = 0.0f;
    fresh_ = true;
}

void Sequence::captureStart() {
    // The layout is fixed from here on: collect the moments where something begins or ends, so that a long
    // frame can be cut at them and everything still happens in timeline order.
    boundaries_.clear();
    for (const Item& item : items_) {
        boundaries_.push_back(item.start);
        if (item.tween) boundaries_.push_back(item.start + item.tween->span());
    }
    std::sort(boundaries_.begin(), boundaries_.end());
    boundaries_.erase(std::unique(boundaries_.begin(), boundaries_.end()), boundaries_.end());
}

void Sequence::moveTimeline(float to, bool callbacks) {
    // Remembered up front so that moveSegment can tell when a callback or child has interrupted
    // this move.
    const std::uint32_t epoch = epoch_;
    if (to >= playhead_) {
        // Moving from 0.5 to 2.5 over boundaries 1, 2 and 3 makes segments ending at 1, 2 and 2.5;
        // the last is the call after the loops.
        for (float boundary : boundaries_) {
            if (boundary <= playhead_) continue;
            if (boundary >= to) break;
            if (!moveSegment(boundary, callbacks, epoch)) return;
        }
    } else {
        for (auto it = boundaries_.rbegin(); it != boundaries_.rend(); ++it) {
            if (*it >= playhead_) continue;
            if (*it <= to) break;
            if (!moveSegment(*it, callbacks, epoch)) return;
        }
    }
    moveSegment(to, callbacks, epoch);
}

bool Sequence::moveSegment(float to, bool callbacks, std::uint32_t epoch) {
    const float from = playhead_;
    const bool fresh = fresh_;
    // Stored before children and callbacks run, so they see the new position and later changes to
    // it are not overwritten.
    playhead_ = to;
    fresh_ = false;

    if (to >= from) {
        // Forwards in order of start, so a child starting where another ends reads the other's end state.
        for (const Item& item : items_) {
            if (item.start > to) break;
            if (item.tween) {
                const float span = item.tween->span();
                // The strict comparison lets a child that ended exactly at the old playhead be
                // sought to its end once more.
                if (item.start + span < from) continue;
                // Capped at the child's own end: start 1, span 2 and a playhead at 4 seek it to 2.
                item.tween->seek(std::min(to - item.start, span), callbacks);
                if (item.tween->isKilled()) {
                    // A child's owner has gone; the rest of the sequence is about the same objects.
                    killSilently();
                    return false;
                }
            } else if (callbacks && (fresh ? item.start >= from : item.start > from)) {
                if (!fire(item.callback, epoch)) return false;
            }
            if (interrupted(epoch)) return false;
        }
        return true;
    }

    // Backwards, items are visited from the latest start, so the earliest child writes last to a
    // shared target.
    for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
        const Item& item = *it;
        if (item.start > from) continue;
        if (item.tween) {
            // Children that lie wholly before the new playhead are not reached yet, and one that
            // never started has nothing to undo.
            if (item.start + item.tween->span() < to || !item.tween->hasStarted()) continue;
            item.tween->seek(std::max(0.0f, to - item.start), callbacks);
            if (item.tween->isKilled()) {
                killSilently();
                return false;
            }
        } else if (callbacks && item.start >= to && item.start < from) {
            if (!fire(item.callback, epoch)) return false;
        }
        if (interrupted(epoch)) return false;
    }
    return true;
}

}  // namespace engine
