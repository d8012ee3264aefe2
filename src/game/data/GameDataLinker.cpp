/*
 * Turns staged assets, which know each other only by name, into a GameDatabase whose assets point
 * at one another. GameDataLinkSession carries the staged content, the error list and the database
 * being built; its Link methods take one kind at a time and carry on after an error, so one run
 * reports many problems. PlaceBlobs and LinkLevels already write to the database, Finish adds the
 * rest and gives it away, and Link returns it only if linking added no error.
 */
#include "game/data/GameDataLinker.h"

#include <string>

#include "audio/AudioData.h"
#include "engine/io/Resources.h"
#include "engine/render/Material.h"
#include "game/data/ContentErrors.h"
#include "game/data/DataEnumNames.h"
#include "game/data/GameDataLoader.h"
#include "game/data/GameDatabase.h"
#include "game/data/StagedContent.h"

namespace Game {
namespace {

constexpr const char* kArtFolder = "art";

// Resolves name among the staged assets of one kind. An empty name resolves to null when optional; a name of
// a refused file fails silently; an unknown name is reported against the referring file and key.
template <class T, class Refs>
bool Resolve(const StagedKind<T, Refs>& kind, const std::string& name, bool optional,
             std::string_view kindLabel, std::string_view file, std::string_view key, ContentErrors& errors,
             std::shared_ptr<T>& out) {
    // An optional empty name counts as success and leaves out as it was, so a caller passing a
    // fresh pointer gets null.
    if (name.empty()) {
        if (!optional) errors.Add(file, key, "an empty name refers to no " + std::string(kindLabel));
        return optional;
    }
    // out shares the staged asset instead of copying it, so whatever another linking step writes
    // into that asset is seen through this link too.
    if (const auto it = kind.loaded.find(name); it != kind.loaded.end()) {
        out = it->second.asset;
        return true;
    }
    if (!kind.refused.contains(name))
        errors.Add(file, key, "no " + std::string(kindLabel) + " named \"" + name + "\"");
    return false;
}

// Art is named as the texture cache names it: a path under the assets, or a bare name found under art/.
bool ArtExists(const engine::Resources& resources, const std::string& name) {
    if (resources.find(name)) return true;
    // A name with a slash or a dot is taken as a path and gets no second lookup: "fire" is also
    // tried under art, "ui/fire.png" is not.
    const bool bare = name.find_first_of("/.") == std::string::npos;
    return bare && !name.empty() && resources.findByName(kArtFolder, name);
}

std::string FamilyLevel(BlobFamily family, int level) {
    return std::string(DataEnumNames::Name(family)) + " level " + std::to_string(level);
}

}  // namespace

// Does the work of one Link call. It holds references to the content, resources and errors, which
// must outlive it, and writes private fields of the data classes as their friend. Finish must be
// the last call, since it moves the database out.
class GameDataLinkSession {
  public:
    GameDataLinkSession(StagedContent& content, const engine::Resources& resources, ContentErrors& errors)
        : _content(content), _resources(resources), _errors(errors) {}

    // Only checks: the material keeps its texture name, and one without a main texture passes.
    void LinkMaterials() {
        for (auto& [name, staged] : _content.materials.loaded) {
            const engine::Material::TextureSlot texture =
                staged.asset->getTexture(engine::Material::MAIN_TEXTURE);
            if (!texture.resource.empty() && !ArtExists(_resources, texture.resource)) {
                _errors.Add(staged.file, engine::Material::MAIN_TEXTURE,
                            "no art file \"" + texture.resource + "\"");
            }
        }
    }

    void LinkBlobs() {
        const std::size_t errorsBefore = _errors.Count();
        for (auto& [name, staged] : _content.blobs.loaded) {
            BlobData& blob = *staged.asset;
            if (!blob._sprite.empty() && !ArtExists(_resources, blob._sprite)) {
                _errors.Add(staged.file, "_sprite", "no art file \"" + blob._sprite + "\"");
            }
            // The result can be ignored: a failed lookup has either recorded its error or concerns
            // a refused file, and the field keeps its value.
            Resolve(_content.sounds, staged.refs.impactSfx, true, "AudioData", staged.file, "_impactSfx",
                    _errors, blob._impactSfx);
            Resolve(_content.sounds, staged.refs.explosionSfx, true, "AudioData", staged.file,
                    "_explosionSfx", _errors, blob._explosionSfx);
            LinkEvolution(staged);
        }
        // The flag is worked out before any blob is placed. It is true only when no blob file was
        // refused and the loop above added no error.
        PlaceBlobs(_errors.Count() == errorsBefore && _content.blobs.refused.empty());
    }

    void LinkEnemies() {
        for (auto& [name, staged] : _content.enemies.loaded) {
            EnemyData& enemy = *staged.asset;
            // Resolve hands out a pointer to a mutable material while the field holds a const one,
            // so a local stands between them. An empty name succeeds with null, which means the
            // plain default.
            std::shared_ptr<engine::Material> material;
            if (Resolve(_content.materials, staged.refs.material, true, "material", staged.file, "_material",
                        _errors, material)) {
                enemy._material = std::move(material);
            }
            Resolve(_content.sounds, staged.refs.explosionSfx, true, "AudioData", staged.file,
                    "_explosionSfx", _errors, enemy._explosionSfx);
        }
    }

    void LinkLevels() {
        for (auto& [name, staged] : _content.levels.loaded) {
            LevelData& level = *staged.asset;
            std::shared_ptr<EnemyData> enemy;
            // A level cannot do without an enemy and patterns, so an empty name is an error for
            // both; the background below may be left empty.
            if (Resolve(_content.enemies, staged.refs.enemyData, false, "EnemyData", staged.file,
                        "_enemyData", _errors, enemy)) {
                level._enemyData = std::move(enemy);
            }
            std::shared_ptr<PatternsData> patterns;
            if (Resolve(_content.patterns, staged.refs.patternsData, false, "PatternsData", staged.file,
                        "_patternsData", _errors, patterns)) {
                level._patternsData = std::move(patterns);
            }
            std::shared_ptr<engine::Material> background;
            if (Resolve(_content.materials, staged.refs.background, true, "material", staged.file,
                        "_background", _errors, background)) {
                level._background = std::move(background);
            }
        }
        // Follows the level list, not the order of the loaded map, and reports an entry by its
        // position: a bad third name appears under "_levels[2]". An entry that does not resolve is
        // left out of the order.
        for (std::size_t i = 0; i < _content.levelOrder.size(); ++i) {
            std::shared_ptr<LevelData> level;
            if (Resolve(_content.levels, _content.levelOrder[i], false, "LevelData",
                        GameDataLoader::LEVEL_LIST_FILE, "_levels[" + std::to_string(i) + "]", _errors,
                        level)) {
                _database->_levelOrder.push_back(std::move(level));
            }
        }
    }

    // Copies the shared pointers, so the assets live on in the database after the staged content
    // is gone. The blob table and the level order are already filled by PlaceBlobs and LinkLevels.
    // Afterwards _database is null, so this can run only once per session.
    std::unique_ptr<GameDatabase> Finish() {
        _database->_bombSettings = _content.bombSettings;
        for (auto& [name, staged] : _content.levels.loaded) _database->_levels.emplace(name, staged.asset);
        for (auto& [name, staged] : _content.enemies.loaded) _database->_enemies.emplace(name, staged.asset);
        for (auto& [name, staged] : _content.patterns.loaded)
            _database->_patterns.emplace(name, staged.asset);
        for (auto& [name, staged] : _content.materials.loaded)
            _database->_materials.emplace(name, staged.asset);
        for (auto& [name, staged] : _content.sounds.loaded) _database->_sounds.emplace(name, staged.asset);
        return std::move(_database);
    }

  private:
    // Level n evolves into level n + 1 of the same family and level 3 into nothing. The link is made only
    // when it is right, so a wrong file can never make the chain loop.
    void LinkEvolution(StagedAsset<BlobData, BlobDataRefs>& staged) {
        BlobData& blob = *staged.asset;
        const std::string& next = staged.refs.nextEvolution;
        // The top level is settled first, because the code below works with level + 1, which does
        // not exist there.
        if (blob._level == kMaxBlobLevel) {
            if (!next.empty()) {
                _errors.Add(staged.file, "_nextEvolution",
                            "a level-" + std::to_string(kMaxBlobLevel) +
                                " blob evolves into nothing, found \"" + next + "\"");
            }
            return;
        }
        // For a Fire blob of level 1 this is "Fire level 2"; it is used only in the messages.
        const std::string expected = FamilyLevel(blob._family, blob._level + 1);
        if (next.empty()) {
            _errors.Add(
                staged.file, "_nextEvolution",
                "missing: a " + FamilyLevel(blob._family, blob._level) + " blob evolves into " + expected);
            return;
        }
        std::shared_ptr<BlobData> target;
        // A target whose own file was refused ends here without a new message, and the blob keeps
        // no link.
        if (!Resolve(_content.blobs, next, false, "BlobData", staged.file, "_nextEvolution", _errors, target))
            return;
        // The name in the file says nothing certain about the target, so its own family and level
        // are compared. Each accepted link climbs exactly one level, so following the links must
        // end at the top level.
        if (target->_family != blob._family || target->_level != blob._level + 1) {
            _errors.Add(staged.file, "_nextEvolution",
                        "\"" + next + "\" is " + FamilyLevel(target->_family, target->_level) +
                            ", expected " + expected);
            return;
        }
        blob._nextEvolution = std::move(target);
    }

    // One blob per family and level. Gaps are only worth a line when nothing else went wrong with the blobs:
    // a refused or mislinked file is already the reason for them.
    void PlaceBlobs(bool reportGaps) {
        for (auto& [name, staged] : _content.blobs.loaded) {
            const BlobData& blob = *staged.asset;
            // The family picks the row and the level the column, with kMinBlobLevel in column 0.
            // Neither index is checked here, so a staged blob must already have both in range.
            auto& slot = _database->_blobs[static_cast<std::size_t>(blob._family)]
                                          [static_cast<std::size_t>(blob._level - kMinBlobLevel)];
            // The first blob to reach a slot keeps it; a later one is reported under its own file
            // and not placed.
            if (slot) {
                _errors.Add(staged.file, "_level",
                            FamilyLevel(blob._family, blob._level) + " is already defined by \"" +
                                slot->_name + "\"");
                continue;
            }
            slot = staged.asset;
        }
        if (!reportGaps) return;
        // An empty slot belongs to no file, so it is reported against the blobs folder, with the
        // family's name as the key.
        for (int family = 0; family < kBlobFamilyCount; ++family) {
            for (int level = kMinBlobLevel; level <= kMaxBlobLevel; ++level) {
                if (_database->_blobs[static_cast<std::size_t>(family)]
                                     [static_cast<std::size_t>(level - kMinBlobLevel)]) {
                    continue;
                }
                _errors.Add(GameDataLoader::BLOBS_FOLDER,
                            DataEnumNames::Name(static_cast<BlobFamily>(family)),
                            "no BlobData of level " + std::to_string(level));
            }
        }
    }

    StagedContent& _content;
    const engine::Resources& _resources;
    ContentErrors& _errors;
    // Made together with the session because PlaceBlobs and LinkLevels fill parts of it before
    // Finish runs.
    std::unique_ptr<GameDatabase> _database = std::make_unique<GameDatabase>();
};

std::unique_ptr<GameDatabase> GameDataLinker::Link(StagedContent& content, const engine::Resources& resources,
                                                   ContentErrors& errors) {
    // Counting starts here, so errors from staging do not by themselves make the result null.
    // GameDataLoader::Load compares with a count taken before staging and so covers both steps.
    const std::size_t errorsBefore = errors.Count();
    GameDataLinkSession session(content, resources, errors);
    session.LinkMaterials();
    session.LinkBlobs();
    session.LinkEnemies();
    session.LinkLevels();
    // Runs even after errors; the database is then simply destroyed when nullptr is returned.
    auto database = session.Finish();
    if (errors.Count() != errorsBefore) return nullptr;
    return database;
}

}  // namespace Game
