/*
 * Damages asset files at random and checks that the validator refuses whatever the game's own
 * loaders refuse. A table lists the kinds of asset, each with some files and a function that loads
 * one as the game does and says whether it was refused. The test picks a file, writes a mutated
 * version, asks that function, runs the validator if the answer was a refusal, and then restores
 * the file. The comparison goes one way: a validator stricter than the game is not a failure.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ContentTestSupport.h"
#include "audio/AudioSettings.h"
#include "core/SingletonDataAssetRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/io/ByteMutator.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/TextureCache.h"
#include "game/data/ArtCatalog.h"
#include "game/data/ContentValidator.h"
#include "menus/animations/AnimationSettingsReader.h"
#include "menus/transitions/TransitionReader.h"
#include "progression/InventoryCatalog.h"
#include "progression/stats/IncrementalStatCatalog.h"

namespace Game::test {
namespace {

namespace fs = std::filesystem;

// A fixed seed repeats the same picks and mutations on each run. Adding a kind or a file, or
// changing the count below, shifts the sequence for what follows.
constexpr std::uint32_t kSeed = 1225;
constexpr int kMutationsPerKind = 8;

// One kind of asset: some of its files, and whether the running game, loading one of them the way it does
// at start-up or on first use, refuses it (answers nothing or a placeholder).
struct AssetKind {
    const char* name;
    // May be left empty when FolderOf names a folder for the kind; the test then fills it from
    // that folder.
    std::vector<std::string> files;
    std::function<bool(const engine::Resources&, const std::string& relative)> gameRefuses;
};

// Gives the bare asset name, for example "FadeIn" for "data/transitions/FadeIn.json", which is
// what the menu readers and the settings registry go by.
std::string Stem(const std::string& relative) {
    return fs::path(relative).stem().string();
}

bool SettingsRefused(const engine::Resources& resources, const std::string& relative) {
    // As the start-up registers it (the audio settings predate the data asset base).
    BrannicTools::Core::SingletonDataAssetRegistry::Add<BrannicTools::AudioManager::AudioSettings>();
    // Finds the registered entry whose file name matches and loads that one alone. A path without
    // an entry fails the test, so a wrong name in the table cannot pass as an accepted asset.
    for (const auto& entry : BrannicTools::Core::SingletonDataAssetRegistry::Entries())
        if (entry.filename == Stem(relative))
            return BrannicTools::Core::SingletonDataAssetRegistry::Load(entry, resources) == nullptr;
    ADD_FAILURE() << "no singleton data asset is loaded from " << relative;
    return false;
}

// Ignores the path and loads the whole game data, because a single bad file makes the loader
// return no database.
bool GameDataRefused(const engine::Resources& resources, const std::string&) {
    ContentErrors errors(GameDataLoader::RootLabel(resources));
    return GameDataLoader::Load(resources, StubSounds(), errors) == nullptr;
}

// Draws nothing; a small headless device is enough for the texture cache to try the picture. The
// device is declared before the cache that uses it and so outlives it.
bool ArtRefused(const engine::Resources& resources, const std::string& relative) {
    engine::RenderDevice::Options options;
    options.headless = true;
    options.width = 64;
    options.height = 64;
    engine::RenderDevice device(options);
    engine::TextureCache textures(device.sdl(), &resources);
    return textures.find(relative, 128) == nullptr;
}

std::vector<AssetKind> Kinds() {
    using BrannicTools::Menus::Animations::AnimationSettingsReader;
    using BrannicTools::Menus::Transitions::TransitionReader;
    return {
        {"transitions",
         {"data/transitions/FadeIn.json", "data/transitions/HudDropIn.json"},
         [](const engine::Resources&, const std::string& f) {
             // The reader takes only a name and gets its files through the running engine, so the
             // resources must already be provided there.
             return TransitionReader::Load(Stem(f)) == nullptr;
         }},
        {"UI animations",
         {"data/animations/PopIn.json", "data/animations/ButtonClick.json"},
         [](const engine::Resources&, const std::string& f) {
             return AnimationSettingsReader::Load(Stem(f)) == nullptr;
         }},
        {"inventory",
         {"data/inventory/Fire.json", "data/inventory/Bomb.json"},
         [](const engine::Resources& resources, const std::string&) {
             ContentErrors errors(GameDataLoader::RootLabel(resources));
             return InventoryCatalog::Load(resources, nullptr, errors) == nullptr;
         }},
        {"stats",
         {},
         [](const engine::Resources& resources, const std::string&) {
             ContentErrors errors(GameDataLoader::RootLabel(resources));
             return BrannicTools::Ascendo::IncrementalStatCatalog::Load(resources, errors) == nullptr;
         }},
        {"settings",
         {"data/AudioSettings.json", "data/BrannicFrameworkSettings.json", "data/BuildHelpersSetting.json",
          "data/SaveMaster.json"},
         SettingsRefused},
        {"blobs", {"data/blobs/Fire1.json", "data/blobs/Bomb3.json"}, GameDataRefused},
        {"enemies", {"data/enemies/Crab.json"}, GameDataRefused},
        {"patterns", {}, GameDataRefused},
        {"levels", {"data/levels/LevelList.json"}, GameDataRefused},
        {"materials", {}, GameDataRefused},
        {"sounds", {"data/audio/Win.json"}, GameDataRefused},
        {"bomb settings", {"data/BombSettings.json"}, GameDataRefused},
        {"art",
         {ArtCatalog::ENEMY_FACE_ATLAS, ArtCatalog::BACKDROPS[0], ArtCatalog::BlobBody(BlobFamily::Fire, 1),
          ArtCatalog::EFFECTS[0]},
         ArtRefused},
    };
}

// Folders whose files are picked as they ship, for the kinds listed without files of their own.
const char* FolderOf(const std::string& kind) {
    if (kind == "stats") return "data/stats";
    if (kind == "patterns") return "data/patterns";
    if (kind == "materials") return "data/materials";
    // Null means that the kind brings its own list of files.
    return nullptr;
}

// Whatever the game would refuse of a mutated asset, --validate refuses first: every kind of asset is
// mutated a few times (seeded), loaded as the game loads it and validated.
TEST(MutatedAssetsTest, WhatTheGameRefusesValidateRefusesFirst) {
    ContentCopy copy;
    copy.CopyArt();
    // Declared before the engine, which is given a pointer to it, so it is destroyed after the
    // engine.
    engine::Resources resources(copy.root());
    engine::Engine engine;
    engine.services().provide(&resources);  // the menus read their assets through the running engine
    engine::test::ByteMutator mutator(kSeed);
    engine::LogCapture quiet;

    // There are 13 kinds with 8 tries each, 104 mutations in all, and the final check wants at
    // least 13 refusals. That is a total, so a single kind may have none.
    int refused = 0;
    for (AssetKind& kind : Kinds()) {
        if (const char* folder = FolderOf(kind.name))
            for (const AssetFolder::File& file : AssetFolder::List(resources, folder))
                kind.files.push_back(file.relative);
        // Guards the pick below, which needs at least one file to choose from.
        ASSERT_FALSE(kind.files.empty()) << kind.name;
        for (int i = 0; i < kMutationsPerKind; ++i) {
            const std::string& relative =
                kind.files[static_cast<std::size_t>(mutator.Pick(static_cast<int>(kind.files.size())))];
            // Kept so that the file can be put back after the try. Each mutation thus starts from
            // shipped content, and a refusal is due to this one file.
            const std::string original = copy.Read(relative);
            const std::string mutated = mutator.Mutate(original);
            copy.Write(relative, mutated);
            // Mutations that the game still accepts are passed over, since they say nothing about
            // what the validator must refuse.
            if (kind.gameRefuses(resources, relative)) {
                ++refused;
                const ContentValidator::Result result = ContentValidator::Validate(resources, StubSounds());
                EXPECT_FALSE(result.ok())
                    << kind.name << ": the game refuses " << relative << " but --validate passes it:\n"
                    << mutated;
            }
            copy.Write(relative, original);
        }
        // Empties the captured log after each kind, so the messages of many refused loads do not
        // pile up.
        quiet.clear();
    }
    // The mutations must reach the refusals, or the test proves nothing.
    EXPECT_GE(refused, static_cast<int>(Kinds().size()));
}

}  // namespace
}  // namespace Game::test
