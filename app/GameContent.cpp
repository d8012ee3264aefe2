#include "app/GameContent.h"

#include "engine/audio/SoundBank.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/io/Resources.h"
#include "game/data/GameDataLoader.h"
#include "game/data/GameDatabase.h"
#include "game/sounds/StockSounds.h"
#include "progression/CapsuleSequence.h"
#include "progression/InventoryCatalog.h"
#include "progression/stats/IncrementalStatCatalog.h"

namespace app {

GameContent::GameContent(engine::Engine& engine, const engine::Resources* resources)
    : _engine(engine), _sounds(std::make_unique<engine::SoundBank>(Game::Sounds::StockSounds::Create())) {
    engine.services().provide<engine::SoundBank>(_sounds.get());
    if (!resources) {
        engine::Log::error("[App] no assets folder: the game content cannot be loaded");
        return;
    }
    _database = Game::GameDataLoader::LoadAndLog(*resources, *_sounds);
    if (_database) engine.services().provide<Game::GameDatabase>(_database.get());
    // The family cards are presentation only: without them the squad screen has nothing to show, but the
    // levels still play.
    _inventory = Game::InventoryCatalog::LoadAndLog(*resources, _database.get());
    if (_inventory) engine.services().provide<Game::InventoryCatalog>(_inventory.get());
    // No screen sells stats yet; the debug console tunes them, so the game plays on without them.
    _stats = BrannicTools::Ascendo::IncrementalStatCatalog::LoadAndLog(*resources);
    if (_stats) engine.services().provide<BrannicTools::Ascendo::IncrementalStatCatalog>(_stats.get());
    // Without the authored capsules every capsule is drawn at random; the game still plays.
    _capsules = Game::CapsuleSequence::LoadAndLog(*resources);
    if (_capsules) engine.services().provide<Game::CapsuleSequence>(_capsules.get());
}

GameContent::~GameContent() {
    _engine.services().provide<Game::CapsuleSequence>(nullptr);
    _engine.services().provide<BrannicTools::Ascendo::IncrementalStatCatalog>(nullptr);
    _engine.services().provide<Game::InventoryCatalog>(nullptr);
    _engine.services().provide<Game::GameDatabase>(nullptr);
    _engine.services().provide<engine::SoundBank>(nullptr);
}

}  // namespace app
