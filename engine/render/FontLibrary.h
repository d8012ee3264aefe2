#pragma once

#include <SDL_ttf.h>

#include <memory>
#include <string>

namespace engine {

// SDL_ttf, loaded by the font cache on a thread of its own instead of when the program starts: with FreeType,
// HarfBuzz and their own dependencies it was a noticeable part of the start, and the first text is drawn
// well after it. Only the calls the font cache makes are looked up. Loading starts the font renderer
// (TTF_Init); destroying this stops it. The library itself stays for the rest of the process, like every
// library of that many dependencies.
class FontLibrary {
  public:
    // The started font renderer, or null (why in error) when it cannot be loaded or started.
    static std::unique_ptr<FontLibrary> load(std::string& error);
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    decltype(&TTF_OpenFont) openFont = nullptr;
    decltype(&TTF_CloseFont) closeFont = nullptr;
    decltype(&TTF_FontLineSkip) fontLineSkip = nullptr;
    decltype(&TTF_SetFontWrappedAlign) setFontWrappedAlign = nullptr;
    decltype(&TTF_RenderUTF8_Blended) renderBlended = nullptr;
    decltype(&TTF_RenderUTF8_Blended_Wrapped) renderBlendedWrapped = nullptr;
    decltype(&TTF_SizeUTF8) sizeText = nullptr;

  private:
    FontLibrary() = default;

    decltype(&TTF_Quit) quit_ = nullptr;
};

}  // namespace engine
