// Fontconfig finds the packaged DejaVu faces by family and style, the way the game's text asks for them.
#include <gtest/gtest.h>

#include "engine/render/FontCache.h"
#include "engine/render/FontLocator.h"

namespace engine {
namespace {

TEST(FontLocatorTest, FindsEachDejaVuStyleByFamily) {
    const FontLocator::Faces faces = FontLocator::find(FontCache::FAMILY);
    const char* files[] = {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSans-Oblique.ttf",
                           "DejaVuSans-BoldOblique.ttf"};
    for (FontStyle style :
         {FontStyle::Regular, FontStyle::Bold, FontStyle::Oblique, FontStyle::BoldOblique}) {
        const auto& path = faces[static_cast<std::size_t>(style)];
        const char* file = files[static_cast<int>(style)];
        ASSERT_TRUE(path) << file << ": is fonts-dejavu-core installed?";
        EXPECT_EQ(path->filename(), file);
    }
}

}  // namespace
}  // namespace engine
