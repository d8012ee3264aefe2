#pragma once
#include <filesystem>
#include <future>
#include <glm/vec2.hpp>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "engine/render/FontLibrary.h"
#include "engine/render/FontLocator.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

class Texture;
class TextureCache;

enum class FontStyle { Regular = 0, Bold = 1, Oblique = 2, BoldOblique = 3 };
// How the lines of a multi-line text sit relative to each other.
enum class TextAlign { Left = 0, Center = 1, Right = 2 };

// Text through SDL2_ttf with the DejaVu Sans family, found at run time through fontconfig (a directory
// of the DejaVu files can be given instead; a style whose file is missing falls back to regular). SDL_ttf
// is loaded and fontconfig (slow to start) asked on threads of their own from construction on, while the
// game loads; the first text drawn waits for them if they have not finished. Rendered
// strings are kept as white textures in a least-recently-used cache, so colour and alpha cost nothing per
// frame: they are applied as the vertex colour when the text is drawn. Sizes are in pixels. Without any
// usable font, text draws nothing and measures zero (logged once).
class FontCache {
  public:
    static constexpr const char* FAMILY = "DejaVu Sans";
    static constexpr std::size_t DEFAULT_CAPACITY = 256;
    static constexpr int MAX_PIXEL_SIZE = 512;

    // directory empty: the FAMILY's files as fontconfig finds them.
    explicit FontCache(TextureCache& textures, std::filesystem::path directory = {});
    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    // Closes open fonts and drops cached text; the next use opens fonts from the new place.
    void setDirectory(std::filesystem::path directory);
    // Whether the regular face can be opened (a quick way to know text will show).
    bool available();

    // The white texture of text (lines split at '\n'; wrapped at wrapWidth pixels when > 0). Null for
    // empty text or when no font can be used.
    std::shared_ptr<Texture> text(std::string_view text, FontStyle style, int pixelSize, int wrapWidth = 0,
                                  TextAlign align = TextAlign::Left);
    // Size in pixels the text takes when drawn (as text() would render it).
    glm::ivec2 measure(std::string_view text, FontStyle style, int pixelSize, int wrapWidth = 0);
    // Distance between baselines of consecutive lines.
    int lineHeight(FontStyle style, int pixelSize);

    void setCapacity(std::size_t capacity);
    std::size_t cachedCount() const { return entries_.size(); }

    // The font file drawn for a style (empty when none was found), for text drawn by other means.
    std::filesystem::path fontFile(FontStyle style) { return fileFor(style); }

  private:
    struct Entry {
        std::string key;
        std::shared_ptr<Texture> texture;
    };
    // The font renderer, waited for the first time; null (logged once) when it could not be started.
    FontLibrary* ttf();
    TTF_Font* font(FontStyle style, int pixelSize);
    std::filesystem::path fileFor(FontStyle style);
    void closeFonts();
    void trim();

    TextureCache& textures_;
    std::filesystem::path directory_;
    void startLookup();

    std::shared_future<FontLocator::Faces> lookup_;  // what fontconfig found, when directory_ is empty
    struct Loaded {
        std::unique_ptr<FontLibrary> library;
        std::string error;  // why there is none
    };
    std::future<Loaded> loading_;  // SDL_ttf, until ttf() takes it
    std::unique_ptr<FontLibrary> ttf_;
    std::map<std::pair<int, int>, TTF_Font*> fonts_;  // (style, size) → font, null when unusable
    std::list<Entry> entries_;                        // most recently used first
    std::unordered_map<std::string, std::list<Entry>::iterator> index_;
    std::unordered_set<std::string> reported_;
    std::size_t capacity_ = DEFAULT_CAPACITY;
};

}  // namespace engine
