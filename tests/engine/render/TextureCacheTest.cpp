/*
 * Checks how the texture cache turns a name and a size into a texture: SVG art rasterised in size
 * steps, a placeholder for images that cannot be used, and generated shapes. The fixture writes
 * small good and broken files into a temporary directory and points the scene's cache at them
 * through Resources. Tests then ask the cache directly or draw a quad and read its pixels. A last
 * test without the fixture checks that a texture loses its SDL handle when the cache goes.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "RenderTestScene.h"
#include "engine/core/Log.h"
#include "engine/io/Resources.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"

using namespace engine;
using render_test::near;

namespace {

// Assets written into a temporary directory, served through Resources like the game's.
class TextureCacheTest : public render_test::RenderTestScene {
  protected:
    TextureCacheTest()
        : root(std::filesystem::temp_directory_path() / ("blobsiege_tex_" + std::to_string(::getpid()))) {
        // std::ofstream does not create missing directories, so the tree has to exist before the
        // first write.
        std::filesystem::create_directories(root / "art" / "blobs");
        write("art/blobs/disc.svg",
              "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='20' viewBox='0 0 10 20'>"
              "<rect width='10' height='20' fill='#00ff00'/></svg>");
        write("art/broken.png", "not a png at all");
        write("art/broken.svg", "<svg oops");
        write("art/sizeless.svg", "<svg xmlns='http://www.w3.org/2000/svg'></svg>");
        resources = std::make_unique<Resources>(root);
        // The cache gets a plain pointer; the fixture keeps ownership.
        services.textures().setResources(resources.get());
    }
    ~TextureCacheTest() override { std::filesystem::remove_all(root); }

    // The temporary stream closes at the end of the statement, so the file is complete before
    // anything reads it.
    void write(const std::string& name, const std::string& text) { std::ofstream(root / name) << text; }

    std::filesystem::path root;
    std::unique_ptr<Resources> resources;
};

}  // namespace

TEST_F(TextureCacheTest, SvgIsRasterisedPerSizeBucketByItsLongerSide) {
    TextureCache& cache = services.textures();
    // Sizes round up to a bucket: 100 and 120 both give 128, and 300 gives 512. The 10 by 20
    // drawing keeps its proportions, so a height of 128 comes with a width of 64.
    auto small = cache.get("art/blobs/disc.svg", 100);
    ASSERT_FALSE(small->isPlaceholder());
    EXPECT_EQ(small->height(), 128);  // tall art: the bucket is its height
    EXPECT_EQ(small->width(), 64);
    EXPECT_EQ(cache.get("art/blobs/disc.svg", 120), small);  // same bucket, same bitmap
    EXPECT_EQ(cache.get("art/blobs/disc.svg", 300)->height(), 512);
    // A bare name finds the art anywhere under art/.
    EXPECT_EQ(cache.get("disc", 100), cache.get("disc", 90));
    // The comparison above would also hold if both lookups fell back to one shared placeholder, so
    // that case is ruled out here.
    EXPECT_FALSE(cache.get("disc", 100)->isPlaceholder());
}

TEST_F(TextureCacheTest, MissingOrBrokenImagesGiveThePlaceholderAndAreLoggedOnce) {
    TextureCache& cache = services.textures();
    // Capturing has to start before the first lookup, or the single expected entry would be
    // missed.
    LogCapture log;
    for (const char* name :
         {"art/missing.png", "art/broken.png", "art/broken.svg", "art/sizeless.svg", "@nonsense"}) {
        // Each name is looked up six times, three through get() and three through find(), and must
        // still leave one log entry. For such a name get() returns the placeholder, while find()
        // returns null.
        for (int i = 0; i < 3; ++i) {
            auto texture = cache.get(name, 64);
            ASSERT_TRUE(texture) << name;
            EXPECT_TRUE(texture->isPlaceholder()) << name;
            EXPECT_EQ(cache.find(name, 64), nullptr) << name;
        }
        EXPECT_EQ(log.count(name), 1) << name;
    }
    // A sprite of a missing image draws magenta instead of crashing or vanishing.
    addCamera();
    // White is the neutral tint, so the pixel shows the placeholder's own colour.
    addQuad(Color::white(), {0.f, 0.f, 0.f}, {4.f, 4.f})->setTextureName("art/missing.png");
    services.render();
    EXPECT_TRUE(near(centre(), Color::magenta()));
}

TEST_F(TextureCacheTest, GeneratedShapesAreWhiteWithTheShapeInAlpha) {
    addCamera();
    auto* dot = addQuad(Color::red(), {0.f, 0.f, 0.f}, {10.f, 10.f});
    dot->setTextureName(TextureCache::CIRCLE);
    services.render();
    EXPECT_TRUE(near(centre(), Color::red()));
    EXPECT_TRUE(near(pixelAt(1, 1), Color::black()));  // the disc's corner is transparent
    EXPECT_EQ(services.textures().white()->width(), 1);
    // Discs use the same size steps as SVG art: 100 becomes 128.
    EXPECT_EQ(services.textures().circle(100)->width(), 128);
}

TEST(TextureCacheLifetime, TexturesStillHeldAreReleasedWithTheCache) {
    RenderDevice::Options o;
    o.headless = true;
    o.width = o.height = 8;
    RenderDevice device(o);
    std::shared_ptr<Texture> kept;
    {
        // Both the device and the kept pointer outlive this block, so only the cache's end can
        // have cleared the handle.
        TextureCache cache(device.sdl());
        kept = cache.circle(16);
        ASSERT_NE(kept->sdl(), nullptr);
    }
    EXPECT_EQ(kept->sdl(), nullptr);  // and destroying it later must not touch the renderer
}
