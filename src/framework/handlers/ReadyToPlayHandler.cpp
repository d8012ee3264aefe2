/*
 * Turns input on, restores the play camera, lets the game show its opening screens and then holds
 * the sequence until the first touch. Execute returns without continuing; the touch listener calls
 * FirstInput, which does. The waiting flag is what the static query reads to tell whether the
 * current sequence is paused here.
 */
#include "framework/handlers/ReadyToPlayHandler.h"

#include "camera/CameraManager.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "framework/FrameworkSequence.h"
#include "framework/handlers/GameFlowHooks.h"
#include "input/TouchInputHandler.h"
#include "save/PlayerSave.h"
#include "save/SaveMaster.h"
#include "services/analytics/Events.h"

namespace BrannicFramework {

using BrannicTools::TouchInput::TouchInputHandler;

void ReadyToPlayHandler::Execute() {
    engine::Log::info("Ready to play");
    if (TouchInputHandler* touch = TouchInputHandler::INSTANCE()) touch->SetActive(true);
    _isWaiting = true;
    // The listener holds only a weak pointer, so an abandoned handler is not kept alive until the
    // next touch; if it has gone, the touch does nothing here.
    std::weak_ptr<FrameworkHandler> weak = weak_from_this();
    _firstInput = TouchInputHandler::TOUCH_MANAGER().OnNextDown.connect(
        [weak](const BrannicTools::TouchInput::FingerTouch& finger) {
            if (auto self = weak.lock()) static_cast<ReadyToPlayHandler&>(*self).FirstInput(finger);
        });

    if (const auto hooks = GameFlowHooks::Current()) hooks->DisableCapsuleCamera();
    if (auto* cameras = BrannicTools::CameraManager::CameraManager::Instance()) {
        if (engine::Camera* camera = cameras->Camera()) camera->setEnabled(true);
    }

    using BrannicTools::Core::Save::PlayerSave;
    const PlayerSave* save = BrannicTools::Core::Save::SaveMaster::GetSave<PlayerSave>();
    const bool fromHome = save && save->LevelToLoad >= FIRST_LEVEL_WITH_HOME;
    if (const auto hooks = GameFlowHooks::Current()) hooks->OnReadyToPlay(fromHome);
    // Levels below the home threshold, and runs without a save, skip the menu analytics but still
    // wait for the first touch.
    if (!fromHome) return;

    Game::Utils::Events::InitUserData();
    Game::Utils::Events::SendProgressionStepEvent(Game::Utils::Events::StepTypes::menu);
}

void ReadyToPlayHandler::FirstInput(const BrannicTools::TouchInput::FingerTouch& /*finger*/) {
    // The one-shot event has already dropped this listener; the connection only needs forgetting.
    StopWaiting();
    // Called after the flag is cleared, so a following step that asks IsWaitingForFirstInput is
    // not told that this one still waits.
    Continue();
}

void ReadyToPlayHandler::OnSequenceInterrupted() {
    _firstInput.release();
    StopWaiting();
}

void ReadyToPlayHandler::StopWaiting() {
    _isWaiting = false;
}

// Searches the last sequence for a handler of this type that is waiting. Handlers of other types
// fail the cast and are passed over, and with no sequence the answer is false.
bool ReadyToPlayHandler::IsWaitingForFirstInput() {
    const auto sequence = FrameworkSequence::LastSequence();
    if (!sequence) return false;
    for (const auto& handler : sequence->Handlers()) {
        const auto* ready = dynamic_cast<const ReadyToPlayHandler*>(handler.get());
        if (ready && ready->IsWaiting()) return true;
    }
    return false;
}

}  // namespace BrannicFramework
