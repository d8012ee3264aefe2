#include "framework/FrameworkHandler.h"

namespace BrannicFramework {

void FrameworkHandler::Continue() {
    if (_isDisabled) return;
    // The next step may end the sequence, which may be what kept this step alive.
    const std::shared_ptr<FrameworkHandler> self = weak_from_this().lock();
    if (const std::shared_ptr<FrameworkHandler> next = _nextHandler) next->Execute();
    if (Ended) {
        const EndedCallback ended = Ended;  // relinking may replace it while it runs
        ended(*this, _nextHandler != nullptr);
    }
}

void FrameworkHandler::Interrupt() {
    _isDisabled = true;
    const std::shared_ptr<FrameworkHandler> self = weak_from_this().lock();
    if (Interrupted) {
        const InterruptedCallback interrupted = Interrupted;
        interrupted(*this);
    }
}

}  // namespace BrannicFramework
