/*
 * Checks that an image on disk is summed up by its size and its number of distinct colours. One
 * image comes from the render device's own screenshot and another from bytes held here; unreadable
 * input must give an empty result and a log entry. Every test works in a temporary directory that
 * is created before it and deleted after it.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/core/Log.h"
#include "engine/io/TextFile.h"
#include "engine/render/ImageFile.h"
#include "engine/render/RenderDevice.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// A 2x1 RGB PNG: one red and one blue pixel (no alpha channel, so the conversion path is used).
const unsigned char kTwoColourPng[] = {0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d,
                                       0x49, 0x48, 0x44, 0x52, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x01,
                                       0x08, 0x02, 0x00, 0x00, 0x00, 0x7b, 0x40, 0xe8, 0xdd, 0x00, 0x00, 0x00,
                                       0x0d, 0x49, 0x44, 0x41, 0x54, 0x78, 0xda, 0x63, 0xf8, 0xcf, 0x00, 0x04,
                                       0xff, 0x01, 0x07, 0x00, 0x01, 0xff, 0x3d, 0x7d, 0x8c, 0x49, 0x00, 0x00,
                                       0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};

class ImageFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps test processes running at the same time out of each other's files.
        // Tests within one process share the name, so TearDown has to empty the directory between
        // them.
        _dir = fs::temp_directory_path() / ("blobsiege-image-" + std::to_string(::getpid()));
        fs::create_directories(_dir);
    }
    void TearDown() override { fs::remove_all(_dir); }
    fs::path _dir;
};

TEST_F(ImageFileTest, FlatScreenshotHasOneColour) {
    RenderDevice::Options options;
    options.headless = true;
    options.width = 24;
    options.height = 40;
    RenderDevice device(options);
    ASSERT_TRUE(device.ok());
    // Nothing is drawn after the clear, so the whole picture has a single colour. The width and
    // height differ, which would reveal swapped dimensions.
    device.beginFrame(Color::fromHex(0x336699ff));
    device.present();
    const std::string path = (_dir / "flat.png").string();
    ASSERT_TRUE(device.screenshot(path));

    const auto summary = ImageFile::inspect(path);
    ASSERT_TRUE(summary);
    EXPECT_EQ(summary->width, 24);
    EXPECT_EQ(summary->height, 40);
    EXPECT_EQ(summary->distinctColours, 1);
}

TEST_F(ImageFileTest, CountsColoursOfAnRgbPng) {
    const auto path = _dir / "two.png";
    // The length is passed explicitly because the data contains zero bytes, where a plain C string
    // would end.
    ASSERT_TRUE(TextFile::write(
        path, std::string(reinterpret_cast<const char*>(kTwoColourPng), sizeof(kTwoColourPng))));

    const auto summary = ImageFile::inspect(path.string());
    ASSERT_TRUE(summary);
    EXPECT_EQ(summary->width, 2);
    EXPECT_EQ(summary->height, 1);
    EXPECT_EQ(summary->distinctColours, 2);
}

TEST_F(ImageFileTest, MissingOrUndecodableFilesAreLoggedFailures) {
    // A write cut short: the header and part of the image data, as after a crash.
    const auto garbage = _dir / "truncated.png";
    ASSERT_TRUE(TextFile::write(garbage, std::string(reinterpret_cast<const char*>(kTwoColourPng), 45)));
    // Capturing starts after the file is written, so the two entries expected below come from the
    // two inspect calls, one for each failure.
    LogCapture capture;
    EXPECT_FALSE(ImageFile::inspect((_dir / "missing.png").string()));
    EXPECT_FALSE(ImageFile::inspect(garbage.string()));
    EXPECT_EQ(capture.count("[Image] cannot read"), 2);
}

}  // namespace
}  // namespace engine
