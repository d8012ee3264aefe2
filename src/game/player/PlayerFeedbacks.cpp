/*
 * Subscribes once to the throw event of each registered controller and answers it with the
 * configured sound, if there is one.
 */
#include "game/player/PlayerFeedbacks.h"

#include <algorithm>

#include "audio/AudioManager.h"
#include "game/player/PlayerController.h"

namespace Game {

void PlayerFeedbacks::RegisterPlayer(PlayerController* player) {
    if (!player) return;
    // Controllers that are gone took their listeners with them.
    std::erase_if(_players, [](const engine::Ref<PlayerController>& known) { return !known; });
    if (std::any_of(_players.begin(), _players.end(),
                    [player](const engine::Ref<PlayerController>& known) { return known.get() == player; }))
        return;
    _players.emplace_back(player);
    // Bound to this component's lifetime, not the controller's, because the callback uses this
    // component and must not outlive it.
    player->OnBlobThrown.add(lifetime(), [this] { OnBlobThrown(); });
}

void PlayerFeedbacks::OnBlobThrown() {
    if (_throwAudio) BrannicTools::AudioManager::AudioManager::Play(_throwAudio);
}

}  // namespace Game
