#pragma once

#include <functional>
#include <memory>

namespace BrannicFramework {

// One asynchronous step of a FrameworkSequence. The sequence calls Execute; the step calls Continue when
// its work is done, at once or frames later (after a load, a transition, the first touch), and the next
// step runs. A step that never continues holds its chain.
//
// Handlers are shared: a step waiting on a callback keeps itself alive through it, and a step can move
// from one sequence to another (Concat).
class FrameworkHandler : public std::enable_shared_from_this<FrameworkHandler> {
  public:
    using EndedCallback = std::function<void(FrameworkHandler& handler, bool hasNext)>;
    using InterruptedCallback = std::function<void(FrameworkHandler& handler)>;

    FrameworkHandler() = default;
    FrameworkHandler(const FrameworkHandler&) = delete;
    FrameworkHandler& operator=(const FrameworkHandler&) = delete;
    virtual ~FrameworkHandler() = default;

    virtual void Execute() = 0;
    // Told when the sequence is interrupted at this step or an earlier one.
    virtual void OnSequenceInterrupted() {}

    void SetNext(std::shared_ptr<FrameworkHandler> next) { _nextHandler = std::move(next); }
    const std::shared_ptr<FrameworkHandler>& nextHandler() const { return _nextHandler; }

    // Runs the next step (synchronously: a chain of steps that all continue at once runs to its end
    // inside this call), then reports this step's end. Ignored once the step was interrupted. Continuing
    // twice runs the next step twice.
    void Continue();
    // Disables this step and interrupts its sequence.
    void Interrupt();
    void OnSequenceInterruptedInternal() { OnSequenceInterrupted(); }
    bool IsDisabled() const { return _isDisabled; }

    // Set by the owning sequence.
    EndedCallback Ended;
    InterruptedCallback Interrupted;

  private:
    std::shared_ptr<FrameworkHandler> _nextHandler;
    bool _isDisabled = false;
};

}  // namespace BrannicFramework
