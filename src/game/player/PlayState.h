#pragma once

namespace Game {

class PlayerController;

// What the thrower and the blobs ask of the level's rules: whether play is on (throws count, contacts
// matter), how many blobs are left to throw, and who to tell about throws. The level's game manager
// implements it and provides itself as this engine service while it lives
// (engine.services().provide<PlayState>(this)); without one, play has not started.
class PlayState {
  public:
    virtual ~PlayState() = default;

    virtual bool IsGameStarted() const = 0;
    // Blobs still to be thrown; a throw lowers it before the next blob is spawned.
    virtual int BlobLeft() const = 0;
    // The thrower of the level announces itself, so that the rules hear its OnBlobThrown.
    virtual void RegisterSpawner(PlayerController& spawner) = 0;
};

}  // namespace Game
