/*
 * Draws the families of the next capsule and, on opening, clears the prepared one and starts the
 * level reload.
 */
#include "screens/CapsuleOffer.h"

#include "engine/core/Engine.h"
#include "game/data/BlobFamily.h"
#include "game/level/LevelReload.h"

namespace Game::UI {

CapsuleOffer::Capsule CapsuleOffer::GetNextCapsuleData() {
    Capsule capsule;
    // With no engine there is no random source, and the capsule keeps its default families.
    if (engine::Engine* engine = engine::Engine::currentOrNull()) {
        auto draw = [engine] {
            // Each draw is independent, which is why a family can come up more than once.
            return static_cast<BlobFamily>(engine->random().range(0, Game::kBlobFamilyCount));
        };
        capsule.bomb1 = draw();
        capsule.bomb2 = draw();
        capsule.bomb3 = draw();
    }
    return capsule;
}

void CapsuleOffer::OpenCapsule() {
    _prepared.reset();
    Game::LevelReload::Start();
}

}  // namespace Game::UI
