/*
 * Builds a chain of handlers and follows it from start to end. The building methods change the
 * list and then call Relink, which renews the links between neighbours and the callbacks through
 * which handlers report back. Start makes the sequence current and executes the first handler;
 * later reports arrive in OnHandlerEnded or Interrupt, and both can lead to Stop. The current
 * sequence is a static shared by all sequences, and while it is set it also keeps that sequence
 * alive.
 */
#include "framework/FrameworkSequence.h"

#include <algorithm>
#include <cassert>

#include "engine/core/Log.h"

namespace BrannicFramework {

FrameworkSequence::FrameworkSequence(std::string name)
    : _name(name.empty() ? DEFAULT_NAME : std::move(name)) {}

std::shared_ptr<FrameworkSequence> FrameworkSequence::Create(std::string name) {
    // The constructor is private, so make_shared cannot reach it. Shared ownership is required:
    // the building methods and Start call shared_from_this.
    std::shared_ptr<FrameworkSequence> sequence(new FrameworkSequence(std::move(name)));
    // The local copy keeps the previous sequence alive while its Stop clears the static pointer.
    if (const std::shared_ptr<FrameworkSequence> previous = _lastSequence) {
        engine::Log::warning(
            "[Framework] Interrupt previous sequence because another one has started, current = " +
            sequence->_name + ", previous = " + previous->_name);
        previous->Stop();
    }
    return sequence;
}

// Must follow every change of the list. Inserting X at index 1 of A, B makes A lead to X and X
// lead to B, and gives X its callbacks.
void FrameworkSequence::Relink() {
    // Handlers report through weak links: a sequence nobody holds any more must be able to go, even while
    // one of its steps is still waiting for a callback.
    const std::weak_ptr<FrameworkSequence> self = weak_from_this();
    for (std::size_t i = 0; i < _handlers.size(); ++i) {
        FrameworkHandler& handler = *_handlers[i];
        // The last handler keeps whatever successor it had.
        if (i + 1 < _handlers.size()) handler.SetNext(_handlers[i + 1]);
        handler.Ended = [self](FrameworkHandler& ended, bool hasNext) {
            if (const auto sequence = self.lock()) {
                sequence->OnHandlerEnded(ended, hasNext);
            } else if (!hasNext) {
                // The chain of a sequence that is gone still ends, and an end clears the current sequence.
                _lastSequence.reset();
            }
        };
        handler.Interrupted = [self](FrameworkHandler& interrupted) {
            if (const auto sequence = self.lock()) sequence->Interrupt(interrupted);
        };
    }
}

std::shared_ptr<FrameworkSequence> FrameworkSequence::Next(HandlerPtr handler) {
    assert(handler);
    _handlers.push_back(std::move(handler));
    Relink();
    return shared_from_this();
}

std::shared_ptr<FrameworkSequence> FrameworkSequence::Insert(std::size_t index, HandlerPtr handler) {
    assert(handler);
    assert(index <= _handlers.size());
    // Where asserts are compiled out, an index past the end appends: 9 in a list of three becomes
    // 3.
    index = std::min(index, _handlers.size());
    _handlers.insert(_handlers.begin() + static_cast<std::ptrdiff_t>(index), std::move(handler));
    Relink();
    return shared_from_this();
}

std::ptrdiff_t FrameworkSequence::IndexOf(std::type_index type) const {
    for (std::size_t i = 0; i < _handlers.size(); ++i) {
        const FrameworkHandler& handler = *_handlers[i];
        // typeid is applied to the object behind the reference, so it yields the handler's actual
        // class rather than the base.
        if (std::type_index(typeid(handler)) == type) return static_cast<std::ptrdiff_t>(i);
    }
    return -1;
}

std::shared_ptr<FrameworkSequence> FrameworkSequence::InsertAfter(std::type_index type, HandlerPtr handler) {
    const std::ptrdiff_t index = IndexOf(type);
    if (index < 0) {
        engine::Log::error("[Framework] Cant insert handler because specified type is not found");
        return shared_from_this();
    }
    // A match at the last position gives an index equal to the list size, which Insert accepts as
    // an append.
    return Insert(static_cast<std::size_t>(index) + 1, std::move(handler));
}

std::shared_ptr<FrameworkSequence> FrameworkSequence::InsertBefore(std::type_index type, HandlerPtr handler) {
    const std::ptrdiff_t index = IndexOf(type);
    if (index < 0) {
        engine::Log::error("[Framework] Cant insert handler because specified type is not found");
        return shared_from_this();
    }
    return Insert(static_cast<std::size_t>(index), std::move(handler));
}

std::shared_ptr<FrameworkSequence> FrameworkSequence::Concat(const FrameworkSequence& other) {
    // Copied first: other may be this sequence.
    const std::vector<HandlerPtr> appended = other._handlers;
    // The handlers are shared, not cloned, so Relink below also replaces the callbacks they had in
    // the other sequence.
    _handlers.insert(_handlers.end(), appended.begin(), appended.end());
    Relink();
    return shared_from_this();
}

void FrameworkSequence::Start() {
    // Set before executing: if the chain ends inside Execute, Stop clears it again, whereas
    // setting it afterwards would leave a finished sequence current. An empty sequence becomes
    // current too, without raising End.
    _lastSequence = shared_from_this();
    if (_handlers.empty()) return;
    // This copy holds the handler for the whole call, even if a callback changes the list or
    // releases the sequence.
    const HandlerPtr first = _handlers.front();
    first->Execute();
}

void FrameworkSequence::Stop() {
    // Clearing LastSequence may drop the last owner of this sequence.
    const std::shared_ptr<FrameworkSequence> self = weak_from_this().lock();
    // Raised before the static is cleared, so listeners can still find the current sequence
    // through LastSequence.
    End.invoke();
    _lastSequence.reset();
}

void FrameworkSequence::Interrupt(FrameworkHandler& interruptedHandler) {
    const std::shared_ptr<FrameworkSequence> self = weak_from_this().lock();
    const auto found = std::find_if(_handlers.begin(), _handlers.end(),
                                    [&](const HandlerPtr& h) { return h.get() == &interruptedHandler; });
    // A copy, because a handler may change the list while it is being told. With A, B, C and B
    // interrupted, B and C are told and A is not. A handler that is not in the list gives an empty
    // copy, and the sequence still stops.
    const std::vector<HandlerPtr> told(found, _handlers.end());
    for (const HandlerPtr& handler : told) handler->OnSequenceInterruptedInternal();
    engine::Log::info("Sequence " + _name + " has been interrupted");
    Stop();
}

void FrameworkSequence::OnHandlerEnded(FrameworkHandler& handler, bool hasNext) {
    // Recorded before Stop, so that End listeners can already read it through CurrentHandler. When
    // a successor exists nothing more happens here; this class does not execute it.
    _currentHandler = handler.weak_from_this();
    if (!hasNext) Stop();
}

}  // namespace BrannicFramework
