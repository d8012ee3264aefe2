#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace BrannicTools::AudioManager {
class AudioData;
}

namespace Game {

class PlayerController;

// The thrower's sound: plays the throw sound once at every throw of the controllers it is registered with.
class PlayerFeedbacks : public engine::Cloneable<PlayerFeedbacks> {
  public:
    using AudioPtr = std::shared_ptr<BrannicTools::AudioManager::AudioData>;

    PlayerFeedbacks() = default;
    // A copy keeps the sound, not the controllers it listens to.
    PlayerFeedbacks(const PlayerFeedbacks& other) : Cloneable(other), _throwAudio(other._throwAudio) {}

    void SetThrowAudio(AudioPtr audio) { _throwAudio = std::move(audio); }
    const AudioPtr& ThrowAudio() const { return _throwAudio; }

    // Listens to the controller's throws. Every level set-up registers its controller again; a controller
    // already listened to keeps its one listener, so one throw plays one sound.
    void RegisterPlayer(PlayerController* player);
    void OnBlobThrown();

  private:
    AudioPtr _throwAudio;
    // The controllers listened to, each once.
    std::vector<engine::Ref<PlayerController>> _players;
};

}  // namespace Game
