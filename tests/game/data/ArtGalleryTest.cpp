/*
 * Checks that the art paths named by the catalog exist among the shipped assets, and that the
 * gallery sheet renders to an image file of the declared size with a rich range of colours.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ContentTestSupport.h"
#include "engine/render/ImageFile.h"
#include "game/data/ArtCatalog.h"
#include "game/data/ArtGallery.h"

namespace Game::test {
namespace {

TEST(ArtCatalog, NamesArtThatShips) {
    const engine::Resources resources(ShippedAssets());
    std::vector<std::string> names{ArtCatalog::ENEMY_FACE_ATLAS};
    names.insert(names.end(), ArtCatalog::EFFECTS.begin(), ArtCatalog::EFFECTS.end());
    names.insert(names.end(), ArtCatalog::ENEMY_SKINS.begin(), ArtCatalog::ENEMY_SKINS.end());
    names.insert(names.end(), ArtCatalog::BACKDROPS.begin(), ArtCatalog::BACKDROPS.end());
    for (const Face face : ArtCatalog::BLOB_FACES) names.push_back(ArtCatalog::BlobFace(face));
    for (int f = 0; f < kBlobFamilyCount; ++f) {
        for (int level = kMinBlobLevel; level <= kMaxBlobLevel; ++level) {
            names.push_back(ArtCatalog::BlobBody(static_cast<BlobFamily>(f), level));
            names.push_back(ArtCatalog::Crater(static_cast<BlobFamily>(f), level));
        }
    }
    // EXPECT rather than ASSERT, with the name streamed in, lets one run list every path that does
    // not resolve.
    for (const std::string& name : names) EXPECT_TRUE(resources.find(name)) << name;
    EXPECT_EQ(ArtCatalog::BlobFace(Face::Hurt), "art/blobs/faces/FaceStress.svg");
    // An empty path stands for a face without a blob picture, so a caller has to allow for it.
    EXPECT_TRUE(ArtCatalog::BlobFace(Face::Angry).empty());
}

TEST(ArtGallery, RendersTheSheetHeadless) {
    engine::test::TempDir temp(engine::test::TempDir::memoryBase());
    const std::string file = (temp.path() / "gallery.png").string();
    // The sheet goes to a temporary folder and is read back from disk, so the checks below cover
    // the written file and not just the drawing.
    ASSERT_TRUE(ArtGallery::Render(engine::Resources(ShippedAssets()), file));
    const auto summary = engine::ImageFile::inspect(file);
    // Stops the test here on failure, because the lines below dereference the summary.
    ASSERT_TRUE(summary);
    EXPECT_EQ(summary->width, ArtGallery::WIDTH);
    EXPECT_EQ(summary->height, ArtGallery::HEIGHT);
    // Dozens of shaded pictures, not a blank backdrop with a few labels.
    EXPECT_EQ(summary->distinctColours, engine::ImageFile::kColourCountCap);
}

}  // namespace
}  // namespace Game::test
