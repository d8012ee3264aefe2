#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Resources;
class SoundBank;
}  // namespace engine

namespace Game {

class ContentErrors;
class GameDatabase;

// Loads every game data asset under the assets' data folder and links them by name:
//     data/blobs/<Name>.json       BlobData (one per family and level, e.g. Fire1)
//     data/BombSettings.json       BombSettings
//     data/enemies/<Name>.json     EnemyData
//     data/patterns/<Name>.json    PatternsData
//     data/levels/<Name>.json      LevelData, played in the order of data/levels/LevelList.json
//     data/materials/<Name>.json   materials of enemies and backdrops
//     data/audio/<Name>.json       AudioData, clips taken from the sound bank
// Loading is strict and all or nothing: every fault becomes one line in errors and the result is null, so the
// game never runs on half-loaded content.
class GameDataLoader {
  public:
    static constexpr const char* BLOBS_FOLDER = "data/blobs";
    static constexpr const char* ENEMIES_FOLDER = "data/enemies";
    static constexpr const char* PATTERNS_FOLDER = "data/patterns";
    static constexpr const char* LEVELS_FOLDER = "data/levels";
    static constexpr const char* MATERIALS_FOLDER = "data/materials";
    static constexpr const char* AUDIO_FOLDER = "data/audio";
    static constexpr const char* BOMB_SETTINGS_FILE = "data/BombSettings.json";
    static constexpr const char* LEVEL_LIST_FILE = "data/levels/LevelList.json";

    static std::unique_ptr<GameDatabase> Load(const engine::Resources& resources,
                                              const engine::SoundBank& sounds, ContentErrors& errors);
    // The same, logging each error line; for the game, which has nobody else to tell.
    static std::unique_ptr<GameDatabase> LoadAndLog(const engine::Resources& resources,
                                                    const engine::SoundBank& sounds);

    // How the assets folder is named in error lines: its own directory name ("assets").
    static std::string RootLabel(const engine::Resources& resources);
};

}  // namespace Game
