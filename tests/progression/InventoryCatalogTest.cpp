/*
 * Loads the inventory catalog from the shipped assets and from edited copies of them. The good
 * load must give each family its name, art and level-1 blob. A refused load returns no catalog,
 * and its error lines name the file and, for a fault inside one, the key. The game database is
 * optional and is passed where the blob references are under test.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/data/BlobData.h"
#include "game/data/ContentTestSupport.h"
#include "progression/InventoryBlobData.h"
#include "progression/InventoryCatalog.h"

namespace Game {
namespace {

// Keeps the error lines next to the catalog, because the collector that gathered them ends with
// the load.
struct CatalogLoad {
    std::unique_ptr<InventoryCatalog> catalog;
    std::vector<std::string> errors;
};

// A null database is accepted, and the catalog is then loaded without one.
CatalogLoad LoadCatalog(const std::filesystem::path& root, const GameDatabase* database) {
    const engine::Resources resources(root);
    ContentErrors errors("assets");
    CatalogLoad result;
    result.catalog = InventoryCatalog::Load(resources, database, errors);
    result.errors = errors.Lines();
    return result;
}

TEST(InventoryCatalogTest, ShippedCatalogHasEveryFamilyWithItsArtAndLevelOneBlob) {
    const test::LoadResult content = test::LoadContent(test::ShippedAssets());
    ASSERT_NE(content.database, nullptr);
    const CatalogLoad load = LoadCatalog(test::ShippedAssets(), content.database.get());
    ASSERT_NE(load.catalog, nullptr) << (load.errors.empty() ? "" : load.errors.front());
    const engine::Resources resources(test::ShippedAssets());
    // Family values run from 0 without gaps, so counting up to kBlobFamilyCount and casting visits
    // each one.
    for (int index = 0; index < kBlobFamilyCount; ++index) {
        const auto family = static_cast<BlobFamily>(index);
        const InventoryBlobData* data = load.catalog->Family(family);
        ASSERT_NE(data, nullptr);
        SCOPED_TRACE(data->Name());
        EXPECT_EQ(data->Id(), family);
        EXPECT_FALSE(data->Name().empty());
        // The sprite paths must lead to files that exist among the assets; a path that is merely
        // filled in is not enough.
        EXPECT_TRUE(resources.find(data->BlobSprite()));
        EXPECT_TRUE(resources.find(data->BackgroundSprite()));
        // The reference is asserted before use, since the next two checks read the blob through
        // it.
        ASSERT_NE(data->BlobDataLevel1Ref(), nullptr);
        EXPECT_EQ(data->BlobDataLevel1Ref()->Family(), family);
        EXPECT_EQ(data->BlobDataLevel1Ref()->Level(), 1);
    }
    // The value one past the last family is answered with null and not with an asset.
    EXPECT_EQ(load.catalog->Family(static_cast<BlobFamily>(kBlobFamilyCount)), nullptr);
}

TEST(InventoryCatalogTest, RefusesACatalogThatDoesNotShowEveryFamilyOnce) {
    struct Case {
        const char* what;
        // Changes a fresh copy of the shipped assets so that it holds the one fault the case is
        // about.
        std::function<void(test::ContentCopy&)> edit;
        std::string error;
    };
    const Case cases[] = {
        {"missing family",
         [](test::ContentCopy& copy) { std::filesystem::remove(copy.root() / "data/inventory/Rock.json"); },
         "assets/data/inventory: no asset for Rock"},
        {"doubled family",
         [](test::ContentCopy& copy) {
             // The copy keeps "Ice" as its family under another file name, so the clash comes from
             // the content. The error names Ice2.json, the second of the two files.
             std::filesystem::copy_file(copy.root() / "data/inventory/Ice.json",
                                        copy.root() / "data/inventory/Ice2.json");
         },
         "assets/data/inventory/Ice2.json: _family: a second asset for Ice"},
        {"bad rarity",
         [](test::ContentCopy& copy) {
             // The name and family are valid here, so the rarity is what gets the file refused.
             copy.Write("data/inventory/Fire.json",
                        R"({"_name": "Blaze", "_family": "Fire", "_rarity": "Mythic"})");
         },
         "assets/data/inventory/Fire.json: _rarity: unknown rarity \"Mythic\""},
        {"nameless family",
         [](test::ContentCopy& copy) { copy.Write("data/inventory/Fire.json", R"({"_family": "Fire"})"); },
         "assets/data/inventory/Fire.json: _name: missing required key"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case edits its own copy, so a fault from one case cannot show up in the next.
        test::ContentCopy copy;
        c.edit(copy);
        const CatalogLoad load = LoadCatalog(copy.root(), nullptr);
        EXPECT_EQ(load.catalog, nullptr);
        // The expected line may stand anywhere among the errors, since one edit can lead to more
        // than one.
        EXPECT_NE(std::find(load.errors.begin(), load.errors.end(), c.error), load.errors.end())
            << (load.errors.empty() ? "no error" : load.errors.front());
    }
}

TEST(InventoryCatalogTest, RefusesALevelOneBlobOfAnotherFamily) {
    const test::LoadResult content = test::LoadContent(test::ShippedAssets());
    ASSERT_NE(content.database, nullptr);
    test::ContentCopy copy;
    // Fire1 is a blob of the shipped content but belongs to Fire, so the reference can be found
    // and is still wrong for Water.
    copy.Write("data/inventory/Water.json",
               R"({"_name": "Splash", "_family": "Water", "_blobDataLevel1Ref": "Fire1"})");
    // The database is passed so that the reference can be looked up and its family compared.
    const CatalogLoad load = LoadCatalog(copy.root(), content.database.get());
    EXPECT_EQ(load.catalog, nullptr);
    // The list must not be empty before its first line is read below.
    ASSERT_FALSE(load.errors.empty());
    EXPECT_EQ(
        load.errors.front(),
        "assets/data/inventory/Water.json: _blobDataLevel1Ref: \"Fire1\" is not the level-1 blob of Water");
}

}  // namespace
}  // namespace Game
