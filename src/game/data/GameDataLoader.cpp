/*
 * Loads the game's data files into a database in two steps. StagedContentBuilder::Stage reads the
 * asset folders and two single files into StagedContent, with references still held as names, and
 * GameDataLinker::Link then connects them. Problems collect in a ContentErrors throughout, and any
 * error added on the way makes Load return null. Stage spreads the folders over several threads
 * without locks, which holds only as long as each task writes to its own members of the content
 * and its own error list.
 */
#include "game/data/GameDataLoader.h"

#include <filesystem>
#include <future>

#include "audio/AudioData.h"
#include "engine/audio/SoundBank.h"
#include "engine/core/Log.h"
#include "engine/io/JsonObjectReader.h"
#include "engine/io/Resources.h"
#include "engine/render/Material.h"
#include "game/data/AssetFolder.h"
#include "game/data/BombSettingsReader.h"
#include "game/data/ContentErrors.h"
#include "game/data/GameDataLinker.h"
#include "game/data/GameDatabase.h"
#include "game/data/MaterialReader.h"
#include "game/data/PatternsDataReader.h"
#include "game/data/StagedContent.h"

namespace Game {
namespace {

constexpr std::string_view kLevelListName = "LevelList";

// Reads every file of a folder into kind: make builds the empty asset for a name, read fills it from the
// file.
template <class T, class Refs, class Make, class Read>
void StageFolder(const engine::Resources& resources, std::string_view folder, ContentErrors& errors,
                 StagedKind<T, Refs>& kind, Make make, Read read) {
    for (const AssetFolder::File& file : AssetFolder::List(resources, folder)) {
        // The level list is not a level, so it is passed over here; Stage reads it separately.
        if (folder == GameDataLoader::LEVELS_FOLDER && file.name == kLevelListName) continue;
        // The relative path stays with the asset so that the linker can name the file in its own
        // messages.
        StagedAsset<T, Refs> staged{make(file.name), Refs{}, file.relative};
        // A failed read may leave the asset partly filled. It is then dropped, and only its name
        // is kept.
        const bool ok = AssetFolder::Read(
            resources, file.relative, errors,
            [&](engine::JsonObjectReader& root) { read(root, *staged.asset, staged.refs); });
        if (ok) {
            kind.loaded.emplace(file.name, std::move(staged));
        } else {
            // Remembering the name lets Resolve in the linker tell a refused file from one that
            // does not exist, and stay silent about the first.
            kind.refused.insert(file.name);
        }
    }
}

}  // namespace

// Data classes keep their fields private; the readers and this loader are their only writers.
class StagedContentBuilder {
  public:
    static void Stage(const engine::Resources& resources, const engine::SoundBank& bank,
                      ContentErrors& errors, StagedContent& content) {
        // The kinds of data are read at the same time, on threads of their own while this one reads the
        // sounds and the two single files: none needs another before linking, and the enemies alone (every
        // outline is checked for crossings) take about as long as all the others. The errors still come in
        // the order of the kinds.
        const auto apart = [label = errors.RootLabel()](auto read) {
            return std::async(std::launch::async, [label, read] {
                ContentErrors part(label);
                read(part);
                return part;
            });
        };
        // The tasks hold resources and content by reference, so they must end before Stage
        // returns. The get() calls below ensure that, and if an exception cuts them short, the
        // destructors of futures from std::async wait as well.
        auto materials = apart([&](ContentErrors& part) {
            StageFolder(
                resources, GameDataLoader::MATERIALS_FOLDER, part, content.materials,
                [](const std::string& name) { return std::make_shared<engine::Material>(name); },
                [](engine::JsonObjectReader& root, engine::Material& material, NoRefs&) {
                    MaterialReader::Read(root, material);
                });
        });
        auto blobs = apart([&](ContentErrors& part) {
            StageFolder(resources, GameDataLoader::BLOBS_FOLDER, part, content.blobs, NamedBlob,
                        [](engine::JsonObjectReader& root, BlobData& data, BlobDataRefs& refs) {
                            BlobDataReader::Read(root, data, refs);
                        });
        });
        auto enemies = apart([&](ContentErrors& part) {
            StageFolder(resources, GameDataLoader::ENEMIES_FOLDER, part, content.enemies, NamedEnemy,
                        [](engine::JsonObjectReader& root, EnemyData& data, EnemyDataRefs& refs) {
                            EnemyDataReader::Read(root, data, refs);
                        });
        });
        // Patterns and levels share one task and one error list, so the errors of the patterns
        // come first.
        auto patternsAndLevels = apart([&](ContentErrors& part) {
            StageFolder(resources, GameDataLoader::PATTERNS_FOLDER, part, content.patterns, NamedPatterns,
                        [](engine::JsonObjectReader& root, PatternsData& data, NoRefs&) {
                            PatternsDataReader::Read(root, data);
                        });
            StageFolder(resources, GameDataLoader::LEVELS_FOLDER, part, content.levels, NamedLevel,
                        [](engine::JsonObjectReader& root, LevelData& data, LevelDataRefs& refs) {
                            LevelDataReader::Read(root, data, refs);
                        });
        });
        // Kept in a list of its own because the errors of the materials, which may still be
        // loading, have to be appended before these.
        ContentErrors sounds(errors.RootLabel());
        StageFolder(
            resources, GameDataLoader::AUDIO_FOLDER, sounds, content.sounds,
            [](const std::string& name) {
                return std::make_shared<BrannicTools::AudioManager::AudioData>(name);
            },
            [&bank](engine::JsonObjectReader& root, BrannicTools::AudioManager::AudioData& data, NoRefs&) {
                data.Read(root, bank);
            });
        ContentErrors files(errors.RootLabel());
        // The result is not needed: a failure is recorded in files, and Load goes by the error
        // count.
        AssetFolder::Read(
            resources, GameDataLoader::BOMB_SETTINGS_FILE, files,
            [&](engine::JsonObjectReader& root) { BombSettingsReader::Read(root, content.bombSettings); });
        AssetFolder::Read(resources, GameDataLoader::LEVEL_LIST_FILE, files,
                          [&](engine::JsonObjectReader& root) {
                              // The chained tests add the empty-list error only when the key was
                              // there and was read. Whether each name belongs to a loaded level is
                              // checked later, in LinkLevels.
                              if (root.require("_levels") && root.read("_levels", content.levelOrder) &&
                                  content.levelOrder.empty()) {
                                  root.fail("_levels", "the list of levels is empty");
                              }
                          });
        // Each get() waits for its task, takes over its errors and rethrows an exception it ended
        // with. The order of these lines, not the order in which tasks finish, sets the order of
        // the messages. After the last get() no task is running, so linking can use the content
        // from one thread.
        errors.Append(materials.get());
        errors.Append(sounds);
        errors.Append(blobs.get());
        errors.Append(enemies.get());
        errors.Append(patternsAndLevels.get());
        errors.Append(files);
    }

  private:
    // Writing _name needs the friendship the data classes grant this builder, which is why the
    // helper is a member and not a free function. Materials and sounds take their name in the
    // constructor and do without it.
    template <class T>
    static std::shared_ptr<T> NamedAsset(const std::string& name) {
        auto asset = std::make_shared<T>();
        asset->_name = name;
        return asset;
    }
    static std::shared_ptr<BlobData> NamedBlob(const std::string& name) { return NamedAsset<BlobData>(name); }
    static std::shared_ptr<EnemyData> NamedEnemy(const std::string& name) {
        return NamedAsset<EnemyData>(name);
    }
    static std::shared_ptr<PatternsData> NamedPatterns(const std::string& name) {
        return NamedAsset<PatternsData>(name);
    }
    static std::shared_ptr<LevelData> NamedLevel(const std::string& name) {
        return NamedAsset<LevelData>(name);
    }
};

std::unique_ptr<GameDatabase> GameDataLoader::Load(const engine::Resources& resources,
                                                   const engine::SoundBank& sounds, ContentErrors& errors) {
    // Taken before staging, so entries the caller's list already held do not make the load fail.
    const std::size_t errorsBefore = errors.Count();
    StagedContent content;
    StagedContentBuilder::Stage(resources, sounds, errors, content);
    // Linking runs even when staging recorded errors, so bad references among the readable files
    // show up in the same run.
    auto database = GameDataLinker::Link(content, resources, errors);
    if (errors.Count() != errorsBefore) return nullptr;
    return database;
}

std::unique_ptr<GameDatabase> GameDataLoader::LoadAndLog(const engine::Resources& resources,
                                                         const engine::SoundBank& sounds) {
    ContentErrors errors(RootLabel(resources));
    // When this gives null, the lines logged below are the caller's only account of the reason,
    // since errors ends with this function.
    auto database = Load(resources, sounds, errors);
    for (const std::string& line : errors.Lines()) engine::Log::error(line);
    return database;
}

std::string GameDataLoader::RootLabel(const engine::Resources& resources) {
    // A trailing slash survives normalising and leaves an empty filename: "data/assets/" is first
    // cut to "data/assets", which gives the label "assets". Without the slash that step is skipped
    // and the label is the same.
    std::filesystem::path root = resources.root().lexically_normal();
    if (root.filename().empty()) root = root.parent_path();
    return root.filename().string();
}

}  // namespace Game
