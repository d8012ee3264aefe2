#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "engine/core/Event.h"
#include "framework/FrameworkHandler.h"

namespace BrannicFramework {

// A named chain of FrameworkHandlers: each is linked to the next, the first is executed by Start, and the
// sequence stops when its last handler continues, when one of its handlers is interrupted, or when a new
// sequence is created. At most one sequence is current (LastSequence).
//
//   FrameworkSequence::Create("MainSequence")->Next(a)->Next(b)->Start();
class FrameworkSequence : public std::enable_shared_from_this<FrameworkSequence> {
  public:
    using HandlerPtr = std::shared_ptr<FrameworkHandler>;

    static constexpr bool ALLOW_MULTIPLE_SEQUENCE = false;
    static constexpr const char* DEFAULT_NAME = "Default";

    // Named "Default" when name is empty. Stops the current sequence first (it is told through its End),
    // before this one ever starts; that sequence's handlers still in flight are not disabled.
    static std::shared_ptr<FrameworkSequence> Create(std::string name);

    FrameworkSequence(const FrameworkSequence&) = delete;
    FrameworkSequence& operator=(const FrameworkSequence&) = delete;

    // Each returns this sequence, so calls chain.
    std::shared_ptr<FrameworkSequence> Next(HandlerPtr handler);
    std::shared_ptr<FrameworkSequence> Insert(std::size_t index, HandlerPtr handler);
    // Next to the first handler of exactly that class (a subclass does not match); logged and unchanged
    // when there is none.
    std::shared_ptr<FrameworkSequence> InsertAfter(std::type_index type, HandlerPtr handler);
    std::shared_ptr<FrameworkSequence> InsertBefore(std::type_index type, HandlerPtr handler);
    template <typename T>
    std::shared_ptr<FrameworkSequence> InsertAfter(HandlerPtr handler) {
        return InsertAfter(std::type_index(typeid(T)), std::move(handler));
    }
    template <typename T>
    std::shared_ptr<FrameworkSequence> InsertBefore(HandlerPtr handler) {
        return InsertBefore(std::type_index(typeid(T)), std::move(handler));
    }
    // Appends other's handlers, which from then on report to this sequence; other keeps its list.
    std::shared_ptr<FrameworkSequence> Concat(const FrameworkSequence& other);

    // Becomes the current sequence and executes the first handler. Starting twice executes it twice.
    void Start();
    // Raises End and clears LastSequence, whichever sequence it holds.
    void Stop();
    // Tells the interrupted handler and every later one, logs, and stops.
    void Interrupt(FrameworkHandler& interruptedHandler);

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::vector<HandlerPtr>& Handlers() const { return _handlers; }
    // The handler that most recently reported its end.
    HandlerPtr CurrentHandler() const { return _currentHandler.lock(); }

    engine::Event<> End;

    static std::shared_ptr<FrameworkSequence> LastSequence() { return _lastSequence; }
    static void SetLastSequence(std::shared_ptr<FrameworkSequence> sequence) {
        _lastSequence = std::move(sequence);
    }

  private:
    explicit FrameworkSequence(std::string name);

    void Relink();
    void OnHandlerEnded(FrameworkHandler& handler, bool hasNext);
    std::ptrdiff_t IndexOf(std::type_index type) const;

    std::vector<HandlerPtr> _handlers;
    std::string _name;
    std::weak_ptr<FrameworkHandler> _currentHandler;

    static inline std::shared_ptr<FrameworkSequence> _lastSequence;
};

}  // namespace BrannicFramework
