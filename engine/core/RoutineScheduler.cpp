/*
 * Owns the coroutine frames of started routines and resumes each when its wait is met. start()
 * runs a routine to its first wait, then tick() checks the waits once per frame. An awaited child
 * becomes an entry of its own, linked to its parent by id, and finish() hands control back to that
 * parent. Bodies can start or stop routines while they run, so entries are looked up again by id
 * after a resume and removed only when nothing is being ticked or resumed.
 */
#include "engine/core/RoutineScheduler.h"

#include <algorithm>

namespace engine {

RoutineScheduler::~RoutineScheduler() {
    stopAll();
}

RoutineHandle RoutineScheduler::start(Routine routine, Lifetime owner, const void* tag) {
    if (!routine.valid()) return {};
    // An empty Lifetime also reads as expired, so this flag tells a routine without an owner from
    // one whose owner goes later.
    const bool owned = !owner.expired();
    const std::uint64_t id = adopt(routine.release(), std::move(owner), owned, tag, 0);
    Entry* e = find(id);
    if (e) resume(static_cast<std::size_t>(e - entries_.data()));
    // The routine may already have ended here; isRunning() is then false for the returned handle.
    return {id};
}

std::uint64_t RoutineScheduler::adopt(Routine::Handle handle, Lifetime owner, bool owned, const void* tag,
                                      std::uint64_t parent) {
    // Ids start at 1 and are not reused, leaving 0 to mean no routine or no parent.
    const std::uint64_t id = ++nextId_;
    handle.promise().scheduler = this;
    handle.promise().id = id;
    entries_.push_back({id, handle, std::move(owner), owned, tag, parent, false, frame_});
    return id;
}

void RoutineScheduler::resume(std::size_t index) {
    // Copied out because the body may start routines and reallocate entries_.
    const std::uint64_t id = entries_[index].id;
    Routine::Handle handle = entries_[index].handle;
    entries_[index].startedFrame = frame_;
    ++ticking_;
    executing_.push_back(id);
    handle.resume();
    executing_.pop_back();
    --ticking_;

    Entry* e = find(id);
    if (!e) return;
    if (e->finished) {
        // Stopped from inside its own body: the frame could only be destroyed now.
        if (e->handle) {
            e->handle.destroy();
            e->handle = {};
        }
        return;
    }
    if (handle.done()) {
        finish(id);
        return;
    }
    auto& promise = handle.promise();
    if (promise.pendingChild) {
        Routine* child = promise.pendingChild;
        promise.pendingChild = nullptr;
        // release() takes the frame from the awaited Routine, which would otherwise destroy it
        // too. The child inherits owner and tag, so it is dropped or stopped along with its
        // parent.
        const std::uint64_t childId = adopt(child->release(), e->owner, e->owned, e->tag, id);
        // `e` may dangle after adopt grew the vector.
        promise.wait.child = childId;
        // The child runs at once, in the same frame. Its id had to be stored first: a child that
        // ends immediately reaches finish(), which resumes the parent only if wait.child matches.
        Entry* c = find(childId);
        if (c) resume(static_cast<std::size_t>(c - entries_.data()));
    }
}

void RoutineScheduler::finish(std::uint64_t id) {
    Entry* e = find(id);
    if (!e || e->finished) return;
    // Marked before anything is destroyed or resumed, so a nested call for the same id returns
    // early and children ended below don't resume this routine.
    e->finished = true;
    const std::uint64_t parent = e->parent;
    Routine::Handle handle = e->handle;
    const bool executing = std::find(executing_.begin(), executing_.end(), id) != executing_.end();
    if (handle && !executing) {
        // A routine cannot destroy its own frame while it runs; resume() does it on return.
        e->handle = {};
        handle.destroy();
    }
    // Children die with their parent.
    std::vector<std::uint64_t> children;
    for (const auto& other : entries_)
        if (!other.finished && other.parent == id) children.push_back(other.id);
    for (auto child : children) finish(child);

    // A parent waiting on this child continues in the same frame, as if the child's end were
    // part of the parent's own body.
    if (parent != 0) {
        Entry* p = find(parent);
        if (p && !p->finished && p->handle && p->handle.promise().wait.kind == RoutineWait::Kind::Child &&
            p->handle.promise().wait.child == id) {
            // Back to the default wait, so the ended child can't match a second time.
            p->handle.promise().wait = {};
            resume(static_cast<std::size_t>(p - entries_.data()));
        }
    }
    compact();
}

void RoutineScheduler::stop(RoutineHandle handle) {
    if (handle.id == 0) return;
    Entry* e = find(handle.id);
    if (!e || e->finished) return;
    // A stopped routine does not resume its parent: stopping is not finishing.
    e->parent = 0;
    finish(handle.id);
}

void RoutineScheduler::stopAllTagged(const void* tag) {
    // Null is the default tag, so it must not match all untagged routines.
    if (!tag) return;
    // Ids are collected first because finish() may compact entries_ during the loop.
    std::vector<std::uint64_t> ids;
    for (const auto& e : entries_)
        if (!e.finished && e.tag == tag) ids.push_back(e.id);
    for (auto id : ids) {
        if (Entry* e = find(id)) e->parent = 0;
        finish(id);
    }
}

void RoutineScheduler::stopAll() {
    std::vector<std::uint64_t> ids;
    for (const auto& e : entries_)
        if (!e.finished) ids.push_back(e.id);
    for (auto id : ids) {
        if (Entry* e = find(id)) e->parent = 0;
        finish(id);
    }
    // While a routine is being resumed its frame can't be freed; resume() destroys it on return
    // and a later compact() drops the entry.
    if (ticking_ == 0) {
        for (auto& e : entries_)
            if (e.handle) {
                e.handle.destroy();
                e.handle = {};
            }
        entries_.clear();
    }
}

bool RoutineScheduler::isRunning(RoutineHandle handle) const {
    const Entry* e = find(handle.id);
    return e && !e->finished;
}

std::size_t RoutineScheduler::count() const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.finished; }));
}

void RoutineScheduler::tick(double scaledDelta, double unscaledDelta) {
    ++frame_;
    // Routines added during this tick lie beyond count. The startedFrame test also skips any
    // already resumed this frame, such as a parent continued by its child's end, so none advances
    // twice.
    const std::size_t count = entries_.size();
    ++ticking_;
    for (std::size_t i = 0; i < count && i < entries_.size(); ++i) {
        Entry& e = entries_[i];
        if (e.finished || !e.handle || e.startedFrame >= frame_) continue;
        if (e.owned && e.owner.expired()) {
            e.parent = 0;
            finish(e.id);
            continue;
        }
        RoutineWait& wait = e.handle.promise().wait;
        bool ready = false;
        switch (wait.kind) {
            case RoutineWait::Kind::NextFrame:
                ready = true;
                break;
            case RoutineWait::Kind::ScaledSeconds:
                wait.seconds -= scaledDelta;
                // The tolerance absorbs rounding: taking 0.1 from 1.0 ten times leaves about
                // 1.4e-16, which must count as elapsed. Time beyond the end isn't carried into the
                // next wait.
                ready = wait.seconds <= 1e-9;
                break;
            case RoutineWait::Kind::RealSeconds:
                wait.seconds -= unscaledDelta;
                ready = wait.seconds <= 1e-9;
                break;
            case RoutineWait::Kind::Until:
                ready = !wait.condition || wait.condition();
                break;
            case RoutineWait::Kind::Child:
                // Covers a child that ended without resuming this routine, as after stop(), which
                // clears the parent link.
                ready = !isRunning({wait.child});
                break;
        }
        if (ready) resume(i);
    }
    --ticking_;
    compact();
}

RoutineScheduler::Entry* RoutineScheduler::find(std::uint64_t id) {
    for (auto& e : entries_)
        if (e.id == id) return &e;
    return nullptr;
}

const RoutineScheduler::Entry* RoutineScheduler::find(std::uint64_t id) const {
    for (const auto& e : entries_)
        if (e.id == id) return &e;
    return nullptr;
}

void RoutineScheduler::compact() {
    // Erasing would shift the indices tick() is walking. Finished entries that still hold a handle
    // are kept until it is destroyed.
    if (ticking_ > 0) return;
    std::erase_if(entries_, [](const Entry& e) { return e.finished && !e.handle; });
}

}  // namespace engine
