/*
 * Loads the game's content into one shared ContentErrors and decides from that list whether it is
 * valid. Validate loads the database first, since the inventory and channel checks use it, then
 * runs the other checks even after earlier ones have failed, so one run reports as much as it can.
 * The Run overloads find the assets, call Validate and turn its result into log lines and an exit
 * code.
 */
#include "game/data/ContentValidator.h"

#include <filesystem>
#include <optional>
#include <set>

#include "audio/AudioData.h"
#include "audio/AudioLibrary.h"
#include "audio/AudioSettings.h"
#include "core/BuildSetting.h"
#include "engine/audio/SoundBank.h"
#include "engine/core/Log.h"
#include "engine/io/JsonObjectReader.h"
#include "engine/io/Resources.h"
#include "framework/FrameworkSettings.h"
#include "game/data/ArtCheck.h"
#include "game/data/AssetFolder.h"
#include "game/data/ContentErrors.h"
#include "game/data/GameDataLoader.h"
#include "game/data/GameDatabase.h"
#include "game/sounds/StockSounds.h"
#include "menus/animations/AnimationSettingsReader.h"
#include "menus/transitions/TransitionReader.h"
#include "progression/CapsuleSequence.h"
#include "progression/InventoryCatalog.h"
#include "progression/stats/IncrementalStatCatalog.h"
#include "save/PlayerSave.h"
#include "save/SaveMaster.h"
#include "save/UserSave.h"
#include "services/ads/LocalAdSettings.h"

namespace Game {
namespace {

namespace Audio = BrannicTools::AudioManager;

// Used both to read the library and to name it in the messages about unknown channels.
const std::string kAudioLibraryFile = std::string("data/") + Audio::AudioLibrary::RESOURCE_PATH + ".json";

// A settings asset the services load by file name ("data/<FILENAME>.json"), read into a throwaway instance:
// checking it must not make it the one the running game answers with.
template <class T>
void CheckSettings(const engine::Resources& resources, ContentErrors& errors) {
    T settings;
    AssetFolder::Read(resources, std::string("data/") + T::FILENAME + ".json", errors,
                      [&](engine::JsonObjectReader& root) { settings.Read(root); });
}

// The game reads its progress from a PlayerSave and a UserSave of the registry and writes nothing without
// them; a registry of {} would make every session start from scratch. Each needs its own file.
void CheckSaves(const engine::Resources& resources, ContentErrors& errors) {
    namespace Save = BrannicTools::Core::Save;
    // A local registry, filled only for this check.
    Save::SaveMaster master;
    const std::string file = std::string("data/") + Save::SaveMaster::FILENAME + ".json";
    // Read has already reported the failure; going on would add misleading lines about missing
    // saves.
    if (!AssetFolder::Read(resources, file, errors,
                           [&](engine::JsonObjectReader& root) { master.Read(root); }))
        return;
    const Save::PlayerSave* player = nullptr;
    const Save::UserSave* user = nullptr;
    for (const auto& save : master.Saves()) {
        // The first save of each type is kept and later ones are ignored. dynamic_cast gives null
        // for a save of another type, so the order in the file does not matter.
        if (const auto* p = dynamic_cast<const Save::PlayerSave*>(save.get()); p && !player) player = p;
        if (const auto* u = dynamic_cast<const Save::UserSave*>(save.get()); u && !user) user = u;
    }
    if (!player) errors.Add(file, "_saves", "no PlayerSave: the game could not keep its progress");
    if (!user) errors.Add(file, "_saves", "no UserSave: the game could not keep its sessions");
    // Compared only when both exist. Paths are compared as written, without asking the file system
    // whether two spellings mean the same file.
    if (player && user && player->saveConfig.GetFilePath() == user->saveConfig.GetFilePath())
        errors.Add(file, "_saves",
                   "PlayerSave and UserSave share the file " + player->saveConfig.GetFilePath().string());
}

// Every transition and UI animation asset, read by the reader the menus load it with (which records what is
// wrong in the reader).
template <class ReadAsset>
void CheckFolder(const engine::Resources& resources, std::string_view folder, ContentErrors& errors,
                 ReadAsset read) {
    // A folder that does not exist lists as empty and so adds no error. The result of Read is not
    // needed, because each fault is already in errors.
    for (const AssetFolder::File& asset : AssetFolder::List(resources, folder))
        AssetFolder::Read(resources, asset.relative, errors, read);
}

// Every sound must name a channel of the library, or playing it logs an error and finds no channel volume.
void CheckChannels(const GameDatabase& database, const Audio::AudioLibrary& library, ContentErrors& errors) {
    // Gathered into a set first, so each sound needs one lookup rather than a walk through the
    // channels.
    std::set<std::string, std::less<>> channels;
    for (const auto& item : library.ChannelItems) channels.insert(item.Id);
    for (const auto& [name, sound] : database.Sounds()) {
        if (!channels.contains(sound->Channel.Id())) {
            errors.Add(std::string(GameDataLoader::AUDIO_FOLDER) + "/" + name + ".json", "Channel",
                       "no channel \"" + sound->Channel.Id() + "\" in " + kAudioLibraryFile);
        }
    }
}

// The blob count is worked out, not counted: 8 families × 3 levels = 24. The other numbers come
// from what was loaded.
std::string Summary(const GameDatabase& database, std::size_t stats, const CapsuleSequence& capsules) {
    return "[Validate] content is valid: " + std::to_string(kBlobFamilyCount * kMaxBlobLevel) + " blobs, " +
           std::to_string(database.Enemies().size()) + " enemies, " +
           std::to_string(database.Patterns().size()) + " patterns, " +
           std::to_string(database.LevelCount()) + " levels, " + std::to_string(database.Materials().size()) +
           " materials, " + std::to_string(database.Sounds().size()) + " sounds, " + std::to_string(stats) +
           " stats, " + std::to_string(capsules.Capsules().size()) + " authored capsules";
}

}  // namespace

ContentValidator::Result ContentValidator::Validate(const engine::Resources& resources,
                                                    const engine::SoundBank& sounds) {
    ContentErrors errors(GameDataLoader::RootLabel(resources));
    Result result;
    // May be null after a failed load, so later uses either pass the plain pointer on or test it
    // first.
    result.database = GameDataLoader::Load(resources, sounds, errors);

    CheckSettings<Audio::AudioSettings>(resources, errors);
    CheckSettings<BrannicFramework::FrameworkSettings>(resources, errors);
    CheckSettings<BrannicTools::Core::BuildSetting>(resources, errors);
    CheckSettings<BrannicTools::Monetization::LocalAdSettings>(resources, errors);
    CheckSaves(resources, errors);
    // The reader's return value is dropped: what counts is the errors it records in the JSON
    // reader behind root.
    CheckFolder(resources, "data/transitions", errors, [](engine::JsonObjectReader& root) {
        BrannicTools::Menus::Transitions::TransitionReader::Read(root);
    });
    CheckFolder(resources, "data/animations", errors, [](engine::JsonObjectReader& root) {
        BrannicTools::Menus::Animations::AnimationSettingsReader::Read(root);
    });
    InventoryCatalog::Load(resources, result.database.get(), errors);
    ArtCheck::Check(resources, errors);
    Audio::AudioLibrary library;
    const bool libraryOk = AssetFolder::Read(resources, kAudioLibraryFile, errors,
                                             [&](engine::JsonObjectReader& root) { library.Read(root); });
    // Skipped when the library failed to read, or sounds would be blamed for channels that were
    // merely not loaded.
    if (libraryOk && result.database) CheckChannels(*result.database, library, errors);
    const auto stats = BrannicTools::Ascendo::IncrementalStatCatalog::Load(resources, errors);
    const std::unique_ptr<CapsuleSequence> capsules = CapsuleSequence::Load(resources, errors);

    // Must come after the last check and before ok(), which looks only at result.errors.
    result.errors = errors.Lines();
    if (result.ok()) {
        // The three pointers are dereferenced untested. This relies on a rule for the loaders: one
        // that returns null must also have added an error line.
        result.summary = Summary(*result.database, stats->Stats().size(), *capsules);
    } else {
        // A database that loaded while another check failed is dropped too, so a caller never gets
        // one together with errors.
        result.database.reset();
    }
    return result;
}

// The database in the result is freed on return; only the log and the exit code remain.
int ContentValidator::Run(const engine::Resources& resources) {
    const engine::SoundBank sounds = Game::Sounds::StockSounds::Create();
    const Result result = Validate(resources, sounds);
    for (const std::string& line : result.errors) engine::Log::error(line);
    if (!result.ok()) {
        engine::Log::error("[Validate] " + std::to_string(result.errors.size()) + " error(s) in the content");
        return 1;
    }
    engine::Log::info(result.summary);
    return 0;
}

int ContentValidator::Run(const std::string& assetsDir) {
    std::optional<std::filesystem::path> assetsOverride;
    // An empty string must become "no override" rather than an empty path, so that locateRoot does
    // its usual search.
    if (!assetsDir.empty()) assetsOverride = assetsDir;
    const auto root = engine::Resources::locateRoot(assetsOverride);
    if (!root) return 1;  // locateRoot has said why
    return Run(engine::Resources(*root));
}

}  // namespace Game
