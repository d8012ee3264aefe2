// SDL_ttf is loaded at run time: a wrong library name or a missing call would otherwise only show as a game
// without text ("cannot start the font renderer").
#include <gtest/gtest.h>

#include <string>

#include "engine/render/FontLibrary.h"

namespace engine {
namespace {

TEST(FontLibrary, LoadsAndStartsWithEveryCallTheFontCacheMakes) {
    std::string error = "stale";
    const auto ttf = FontLibrary::load(error);
    ASSERT_TRUE(ttf) << error;
    EXPECT_TRUE(error.empty());
    EXPECT_TRUE(ttf->openFont && ttf->closeFont && ttf->fontLineSkip && ttf->setFontWrappedAlign &&
                ttf->renderBlended && ttf->renderBlendedWrapped && ttf->sizeText);
}

}  // namespace
}  // namespace engine
