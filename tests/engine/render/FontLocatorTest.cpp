// Fontconfig finds the packaged DejaVu faces by family and style, the way the game's text asks for them.
#include <gtest/gtest.h>

#include "engine/render/FontCache.h"
#include "engine/render/FontLocator.h"

namespace engine {
namespace {

struct StyleCase {
    bool bold;
    bool oblique;
    const char* file;
};

TEST(FontLocatorTest, FindsEachDejaVuStyleByFamily) {
    const StyleCase cases[] = {{false, false, "DejaVuSans.ttf"},
                               {true, false, "DejaVuSans-Bold.ttf"},
                               {false, true, "DejaVuSans-Oblique.ttf"},
                               {true, true, "DejaVuSans-BoldOblique.ttf"}};
    for (const StyleCase& c : cases) {
        const auto path = FontLocator::find(FontCache::FAMILY, c.bold, c.oblique);
        ASSERT_TRUE(path) << c.file << ": is fonts-dejavu-core installed?";
        EXPECT_EQ(path->filename(), c.file);
    }
}

}  // namespace
}  // namespace engine
