#pragma once

#include <memory>

namespace engine {
class Engine;
class Resources;
class SoundBank;
}  // namespace engine

namespace Game {
class GameDatabase;
class CapsuleSequence;
class InventoryCatalog;
}  // namespace Game

namespace BrannicTools::Ascendo {
class IncrementalStatCatalog;
}

namespace app {

// The game's authored content for one run: the synthesised sounds and the data assets that refer
// to them. Loaded once before the boot, provided to the engine as services while this lives.
class GameContent {
  public:
    GameContent(engine::Engine& engine, const engine::Resources* resources);
    ~GameContent();
    GameContent(const GameContent&) = delete;
    GameContent& operator=(const GameContent&) = delete;

    // False (each error logged) when the content could not be loaded: the game cannot start.
    bool ok() const { return _database != nullptr; }

  private:
    engine::Engine& _engine;
    std::unique_ptr<engine::SoundBank> _sounds;
    std::unique_ptr<Game::GameDatabase> _database;
    std::unique_ptr<Game::InventoryCatalog> _inventory;
    std::unique_ptr<BrannicTools::Ascendo::IncrementalStatCatalog> _stats;
    std::unique_ptr<Game::CapsuleSequence> _capsules;
};

}  // namespace app
