/*
 * Records the start of a session in the user save, guarded by a static flag that all instances in
 * the process share. The first run passes control on even when there is no save to update; a
 * repeated run does not call Continue, so its sequence stays at this step.
 */
#include "framework/handlers/AppStartHandler.h"

#include "engine/core/Log.h"
#include "save/SaveLimits.h"
#include "save/SaveMaster.h"
#include "save/SerializedDate.h"
#include "save/UserSave.h"

namespace BrannicFramework {

void AppStartHandler::Execute() {
    if (_isDone) {
        // Counting a session twice would skew every per-session number; holding the chain is safer.
        engine::Log::error("Do not use twice per session, aborting...");
        return;
    }
    _isDone = true;
    engine::Log::info("App start");

    using BrannicTools::Core::Save::SaveMaster;
    using BrannicTools::Core::Save::UserSave;
    if (UserSave* user = SaveMaster::GetSave<UserSave>()) {
        using BrannicTools::Core::Save::SaveLimits;
        user->SessionCount = SaveLimits::Incremented(user->SessionCount, SaveLimits::MAX_COUNT);
        user->LastTimePlayed.Set(BrannicTools::Core::Save::SerializedDate::Clock::now());
        // The result is dropped on purpose: a failed write must not keep the game from starting.
        static_cast<void>(user->Save());
    }
    Continue();
}

}  // namespace BrannicFramework
