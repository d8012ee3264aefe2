#include "framework/handlers/HandlerSequenceProvider.h"

#include "framework/FrameworkSequence.h"
#include "framework/handlers/AppStartHandler.h"

namespace BrannicFramework {

std::shared_ptr<FrameworkSequence> HandlerSequenceProvider::MainSequence() {
    return FrameworkSequence::Create(MAIN_SEQUENCE)->Next(std::make_shared<AppStartHandler>());
}

}  // namespace BrannicFramework
