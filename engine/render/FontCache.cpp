/*
 * Turns strings into cached textures in two layers: fonts_ remembers opened fonts by style and
 * size, entries_ and index_ remember rendered strings. A request in text() tries index_ first and
 * only on a miss goes through font(), which waits for the renderer in ttf() and for the file
 * search in fileFor(). The background tasks touch no member and hand results over through futures;
 * the rest has no locking, so calls must not overlap between threads.
 */
#include "engine/render/FontCache.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/FontLocator.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {

// Indexed by the value of FontStyle, so the order must follow the enum: BoldOblique = 3 picks the
// last name.
constexpr const char* kFaceFiles[] = {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSans-Oblique.ttf",
                                      "DejaVuSans-BoldOblique.ttf"};

bool isFile(const std::filesystem::path& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

}  // namespace

FontCache::FontCache(TextureCache& textures, std::filesystem::path directory)
    : textures_(textures), directory_(std::move(directory)) {
    loading_ = std::async(std::launch::async, [] {
        Loaded loaded;
        loaded.library = FontLibrary::load(loaded.error);
        return loaded;
    });
    startLookup();
}

void FontCache::startLookup() {
    // A search already started is kept, so switching to a directory and back to an empty one does
    // not ask fontconfig twice.
    if (!directory_.empty() || lookup_.valid()) return;
    lookup_ = std::async(std::launch::async, [] { return FontLocator::find(FAMILY); }).share();
}

FontCache::~FontCache() {
    closeFonts();
}

void FontCache::setDirectory(std::filesystem::path directory) {
    closeFonts();
    directory_ = std::move(directory);
    reported_.clear();
    startLookup();
}

void FontCache::closeFonts() {
    // A missing style aliases the regular font: close each font once.
    std::unordered_set<TTF_Font*> open;
    for (auto& [key, font] : fonts_)
        if (font) open.insert(font);
    if (FontLibrary* library = ttf_.get())  // fonts were opened only through it
        for (TTF_Font* font : open) library->closeFont(font);
    // index_ holds iterators into entries_, so both are emptied together; textures already handed
    // out live on with their holders.
    fonts_.clear();
    entries_.clear();
    index_.clear();
}

std::filesystem::path FontCache::fileFor(FontStyle style) {
    if (!directory_.empty()) return directory_ / kFaceFiles[static_cast<int>(style)];
    // Blocks until the search ends. startLookup() runs wherever directory_ is set, so lookup_ is
    // valid whenever directory_ is empty.
    const auto& found = lookup_.get()[static_cast<std::size_t>(style)];
    return found.value_or(std::filesystem::path());
}

FontLibrary* FontCache::ttf() {
    if (loading_.valid()) {
        // get() leaves the future invalid, so this block runs once and later calls return the
        // stored result, null included.
        Loaded loaded = loading_.get();
        ttf_ = std::move(loaded.library);
        if (!ttf_) Log::error("[Render] cannot start the font renderer: " + loaded.error);
    }
    return ttf_.get();
}

TTF_Font* FontCache::font(FontStyle style, int pixelSize) {
    if (!ttf()) return nullptr;
    // Clamped before the key is built, so sizes 600 and 512 share one font.
    pixelSize = std::clamp(pixelSize, 1, MAX_PIXEL_SIZE);
    const auto key = std::make_pair(static_cast<int>(style), pixelSize);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;

    const std::filesystem::path path = fileFor(style);
    // At SDL_ttf's 72 dpi a point is a pixel, so the size asked is the em size in pixels.
    TTF_Font* opened = isFile(path) ? ttf_->openFont(path.string().c_str(), pixelSize) : nullptr;
    if (!opened && style != FontStyle::Regular) {
        if (reported_.insert(path.string()).second)
            Log::warning("[Render] font " + path.string() + " missing, using the regular face");
        // Recurses one level at most, since Regular does not enter this branch.
        opened = font(FontStyle::Regular, pixelSize);
        fonts_[key] = opened;
        return opened;
    }
    if (!opened && reported_.insert(path.string()).second) {
        Log::error(path.empty()
                       ? std::string("[Render] fontconfig knows no ") + FAMILY + " font: text will not show"
                       : "[Render] no font at " + path.string() + ": text will not show");
    }
    // A failure is stored as null too, so it is not tried again until closeFonts() empties the
    // map.
    fonts_[key] = opened;
    return opened;
}

bool FontCache::available() {
    return font(FontStyle::Regular, 16) != nullptr;
}

int FontCache::lineHeight(FontStyle style, int pixelSize) {
    TTF_Font* f = font(style, pixelSize);
    return f ? ttf_->fontLineSkip(f) : 0;
}

std::shared_ptr<Texture> FontCache::text(std::string_view text, FontStyle style, int pixelSize, int wrapWidth,
                                         TextAlign align) {
    if (text.empty()) return nullptr;
    pixelSize = std::clamp(pixelSize, 1, MAX_PIXEL_SIZE);
    wrapWidth = std::max(wrapWidth, 0);
    // The text comes last, so colons in it cannot be mistaken for separators: bold "Hi" at 24
    // pixels, unwrapped and left aligned, gives 1:24:0:0:Hi.
    std::string key = std::to_string(static_cast<int>(style)) + ':' + std::to_string(pixelSize) + ':' +
                      std::to_string(wrapWidth) + ':' + std::to_string(static_cast<int>(align)) + ':' +
                      std::string(text);
    if (auto it = index_.find(key); it != index_.end()) {
        // splice moves the node without invalidating the iterator held in index_.
        entries_.splice(entries_.begin(), entries_, it->second);
        return it->second->texture;
    }
    TTF_Font* f = font(style, pixelSize);
    if (!f) return nullptr;
    const std::string copy(text);  // SDL_ttf wants a terminated string
    const SDL_Color white{255, 255, 255, 255};
    const bool multiline = wrapWidth > 0 || copy.find('\n') != std::string::npos;
    // The alignment is a property of the (shared) font: set it for every wrapped render.
    if (multiline) ttf_->setFontWrappedAlign(f, static_cast<int>(align));
    SDL_Surface* surface =
        multiline ? ttf_->renderBlendedWrapped(f, copy.c_str(), white, static_cast<Uint32>(wrapWidth))
                  : ttf_->renderBlended(f, copy.c_str(), white);
    if (!surface) return nullptr;  // e.g. only characters the font cannot draw
    std::shared_ptr<Texture> texture = textures_.fromSurface(surface, "text:" + copy);
    SDL_FreeSurface(surface);
    if (!texture) return nullptr;
    entries_.push_front({std::move(key), texture});
    // key was moved into the entry, so the index must read it back from there.
    index_[entries_.front().key] = entries_.begin();
    trim();
    return texture;
}

glm::ivec2 FontCache::measure(std::string_view text, FontStyle style, int pixelSize, int wrapWidth) {
    if (text.empty()) return {0, 0};
    // This path caches the texture like a drawn string, so measuring can push out an older entry.
    if (wrapWidth > 0 || text.find('\n') != std::string_view::npos) {
        // Line breaking is SDL_ttf's: the rendered size is the only exact answer.
        auto texture = this->text(text, style, pixelSize, wrapWidth);
        return texture ? glm::ivec2(texture->width(), texture->height()) : glm::ivec2(0, 0);
    }
    TTF_Font* f = font(style, pixelSize);
    if (!f) return {0, 0};
    const std::string line(text);
    int w = 0, h = 0;
    if (ttf_->sizeText(f, line.c_str(), &w, &h) != 0) return {0, 0};
    return {w, h};
}

void FontCache::setCapacity(std::size_t capacity) {
    // At least one, because text() trims right after adding and the new entry must survive.
    capacity_ = std::max<std::size_t>(capacity, 1);
    trim();
}

void FontCache::trim() {
    while (entries_.size() > capacity_) {
        // The key lives in the entry, so the index is cleared first.
        index_.erase(entries_.back().key);
        entries_.pop_back();
    }
}

}  // namespace engine
