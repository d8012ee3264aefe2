#include "game/player/PlayerFeedbacks.h"

#include "audio/AudioManager.h"
#include "game/player/PlayerController.h"

namespace Game {

void PlayerFeedbacks::RegisterPlayer(PlayerController* player) {
    if (player) player->OnBlobThrown.add(lifetime(), [this] { OnBlobThrown(); });
}

void PlayerFeedbacks::OnBlobThrown() {
    if (_throwAudio) BrannicTools::AudioManager::AudioManager::Play(_throwAudio);
}

}  // namespace Game
