#include "engine/render/FontLibrary.h"

#include <SDL.h>

namespace engine {
namespace {

// SDL_ttf's run-time name on the platforms we build for.
constexpr const char* kLibrary = "libSDL2_ttf-2.0.so.0";

template <class Function>
bool bind(void* library, const char* name, Function& function, std::string& error) {
    function = reinterpret_cast<Function>(SDL_LoadFunction(library, name));
    if (!function && error.empty()) error = std::string(kLibrary) + " has no " + name;
    return function != nullptr;
}

}  // namespace

std::unique_ptr<FontLibrary> FontLibrary::load(std::string& error) {
    error.clear();
    void* library = SDL_LoadObject(kLibrary);
    if (!library) {
        error = SDL_GetError();
        return nullptr;
    }
    std::unique_ptr<FontLibrary> ttf(new FontLibrary());
    decltype(&TTF_Init) init = nullptr;
    bool ok = bind(library, "TTF_Init", init, error);
    ok = bind(library, "TTF_Quit", ttf->quit_, error) && ok;
    ok = bind(library, "TTF_OpenFont", ttf->openFont, error) && ok;
    ok = bind(library, "TTF_CloseFont", ttf->closeFont, error) && ok;
    ok = bind(library, "TTF_FontLineSkip", ttf->fontLineSkip, error) && ok;
    ok = bind(library, "TTF_SetFontWrappedAlign", ttf->setFontWrappedAlign, error) && ok;
    ok = bind(library, "TTF_RenderUTF8_Blended", ttf->renderBlended, error) && ok;
    ok = bind(library, "TTF_RenderUTF8_Blended_Wrapped", ttf->renderBlendedWrapped, error) && ok;
    ok = bind(library, "TTF_SizeUTF8", ttf->sizeText, error) && ok;
    if (!ok) {
        ttf->quit_ = nullptr;       // never started
        SDL_UnloadObject(library);  // nothing of it was used
        return nullptr;
    }
    if (init() != 0) {
        error = SDL_GetError();
        ttf->quit_ = nullptr;
        return nullptr;
    }
    return ttf;
}

FontLibrary::~FontLibrary() {
    if (quit_) quit_();
}

}  // namespace engine
