#pragma once
#include <memory>

#include "engine/core/Component.h"

namespace BrannicTools::AudioManager {
class AudioData;
}

namespace Game {

class PlayerController;

// The thrower's sound: plays the throw sound at every throw of the controllers it is registered with.
class PlayerFeedbacks : public engine::Cloneable<PlayerFeedbacks> {
  public:
    using AudioPtr = std::shared_ptr<BrannicTools::AudioManager::AudioData>;

    void SetThrowAudio(AudioPtr audio) { _throwAudio = std::move(audio); }
    const AudioPtr& ThrowAudio() const { return _throwAudio; }

    // Listens to the controller's throws. Each call adds one more listener, as each level set-up does.
    void RegisterPlayer(PlayerController* player);
    void OnBlobThrown();

  private:
    AudioPtr _throwAudio;
};

}  // namespace Game
