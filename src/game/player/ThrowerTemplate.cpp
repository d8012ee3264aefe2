/*
 * Assembles the thrower's object tree in code: the controller and its feedbacks sit on the root,
 * and two child objects carry the poolers. The poolers are handed their pool lists and their links
 * here, but no pool is built in this function.
 */
#include "game/player/ThrowerTemplate.h"

#include "engine/core/Engine.h"
#include "game/blob/BlobTemplate.h"
#include "game/data/GameDatabase.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerFeedbacks.h"
#include "game/pools/BlobsPooler.h"
#include "game/pools/FxPooler.h"

namespace Game {

engine::Object* ThrowerTemplate::Build(engine::Object* parent, const GameDatabase* database) {
    engine::Object* thrower = engine::Object::create(NAME, parent);
    // Kept inactive while the parts are wired together, so the final activation comes after the
    // references, lists and optional database settings are in place.
    thrower->setActive(false);
    auto* controller = thrower->addComponent<PlayerController>();
    auto* feedbacks = thrower->addComponent<PlayerFeedbacks>();
    controller->SetPlayerFeedbacks(feedbacks);

    auto* fx = engine::Object::create(FX_POOLER, thrower)->addComponent<FxPooler>();
    fx->SetPools(BlobTemplate::FxPools());
    auto* blobs = engine::Object::create(BLOBS_POOLER, thrower)->addComponent<BlobsPooler>();
    blobs->SetPools(BlobTemplate::Pools());
    blobs->SetFxPooler(fx);
    controller->SetPoolers(blobs, fx);

    if (database) {
        controller->SetBombSettings(database->BombSettings());
        feedbacks->SetThrowAudio(database->FindSound(THROW_SOUND));
    }
    thrower->setActive(true);
    return thrower;
}

}  // namespace Game
