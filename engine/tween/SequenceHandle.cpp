/*
 * Forwards timeline-building calls to the sequence behind a weak handle. Each builder locks the
 * sequence for the length of one call and returns the handle itself, so that calls chain; once the
 * sequence has gone the calls do nothing and the chain carries on.
 */
#include "engine/tween/SequenceHandle.h"

#include <cassert>

#include "engine/tween/Sequence.h"

namespace engine {

// The unchecked cast holds because the constructor that takes a pointer is private and
// TweenManager::sequence() feeds it a Sequence. An empty lock casts to null, which the builders
// test.
std::shared_ptr<Sequence> SequenceHandle::sequence() const {
    return std::static_pointer_cast<Sequence>(lock());
}

// The builders call this only after their own sequence has locked, so a dead sequence never trips
// the assert, whatever handle is passed.
std::shared_ptr<Tween> SequenceHandle::tweenOf(const TweenHandle& handle) {
    auto tween = handle.lock();
    assert(tween && "a tween that has gone cannot join a sequence");
    return tween;
}

SequenceHandle& SequenceHandle::append(const TweenHandle& tween) {
    if (const auto s = sequence()) s->append(tweenOf(tween));
    return *this;
}

SequenceHandle& SequenceHandle::prepend(const TweenHandle& tween) {
    if (const auto s = sequence()) s->prepend(tweenOf(tween));
    return *this;
}

SequenceHandle& SequenceHandle::insert(float time, const TweenHandle& tween) {
    if (const auto s = sequence()) s->insert(time, tweenOf(tween));
    return *this;
}

SequenceHandle& SequenceHandle::join(const TweenHandle& tween) {
    if (const auto s = sequence()) s->join(tweenOf(tween));
    return *this;
}

SequenceHandle& SequenceHandle::appendInterval(float seconds) {
    if (const auto s = sequence()) s->appendInterval(seconds);
    return *this;
}

SequenceHandle& SequenceHandle::prependInterval(float seconds) {
    if (const auto s = sequence()) s->prependInterval(seconds);
    return *this;
}

SequenceHandle& SequenceHandle::appendCallback(Tween::Callback callback) {
    if (const auto s = sequence()) s->appendCallback(std::move(callback));
    return *this;
}

SequenceHandle& SequenceHandle::insertCallback(float time, Tween::Callback callback) {
    if (const auto s = sequence()) s->insertCallback(time, std::move(callback));
    return *this;
}

}  // namespace engine
