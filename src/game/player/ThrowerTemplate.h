#pragma once
#include <memory>

namespace BrannicTools::AudioManager {
class AudioData;
}
namespace engine {
class Object;
}

namespace Game {

class GameDatabase;

// The blob thrower of the game scene, ready for PlayerController::Init:
//
//   Thrower        PlayerController, PlayerFeedbacks (its world position is the throwing line)
//     BlobsPooler  BlobsPooler with the blob templates' pool list
//     FxPooler     FxPooler with the blob effects' pool list
//
// The blob templates must be registered (BlobTemplate::Register) before Init builds the pools.
class ThrowerTemplate {
  public:
    static constexpr const char* NAME = "Thrower";
    static constexpr const char* BLOBS_POOLER = "BlobsPooler";
    static constexpr const char* FX_POOLER = "FxPooler";
    // The throw sound in the authored sounds.
    static constexpr const char* THROW_SOUND = "Throw";

    // Takes the bomb settings and the throw sound from the database when one is given.
    static engine::Object* Build(engine::Object* parent, const GameDatabase* database = nullptr);
};

}  // namespace Game
