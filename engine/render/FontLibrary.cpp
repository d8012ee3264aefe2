/*
 * Opens SDL_ttf at run time, fills a table of its functions and starts it. A FontLibrary is
 * returned only when every name was bound and TTF_Init succeeded, so a set quit_ also marks a
 * started library.
 */
#include "engine/render/FontLibrary.h"

#include <SDL.h>

#include "engine/platform/RuntimeLibrary.h"

namespace engine {
namespace {

// SDL_ttf's run-time name on the platforms we build for.
constexpr const char* kLibrary = "libSDL2_ttf-2.0.so.0";

}  // namespace

std::unique_ptr<FontLibrary> FontLibrary::load(std::string& error) {
    error.clear();
    RuntimeLibrary library;
    if (!library.open(kLibrary, error)) return nullptr;
    std::unique_ptr<FontLibrary> ttf(new FontLibrary());
    decltype(&TTF_Init) init = nullptr;
    bool ok = library.bind("TTF_Init", init, error);
    // bind comes before && ok, so the remaining names are still looked up after one fails.
    ok = library.bind("TTF_Quit", ttf->quit_, error) && ok;
    ok = library.bind("TTF_OpenFont", ttf->openFont, error) && ok;
    ok = library.bind("TTF_CloseFont", ttf->closeFont, error) && ok;
    ok = library.bind("TTF_FontLineSkip", ttf->fontLineSkip, error) && ok;
    ok = library.bind("TTF_SetFontWrappedAlign", ttf->setFontWrappedAlign, error) && ok;
    ok = library.bind("TTF_RenderUTF8_Blended", ttf->renderBlended, error) && ok;
    ok = library.bind("TTF_RenderUTF8_Blended_Wrapped", ttf->renderBlendedWrapped, error) && ok;
    ok = library.bind("TTF_SizeUTF8", ttf->sizeText, error) && ok;
    if (!ok) {
        ttf->quit_ = nullptr;  // never started
        library.discard();     // nothing of it was used
        return nullptr;
    }
    if (init() != 0) {
        error = SDL_GetError();
        // The destructor runs on this return and must not call TTF_Quit for a start that failed.
        ttf->quit_ = nullptr;
        return nullptr;
    }
    return ttf;
}

FontLibrary::~FontLibrary() {
    if (quit_) quit_();
}

}  // namespace engine
