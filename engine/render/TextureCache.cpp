/*
 * Turns a name into a GPU texture and keeps it for the next request. A plain name goes from find()
 * through resolve(), which remembers the file behind it, to a decoder, fromSurface() and issue();
 * a name starting with '@' goes through generated() to a drawn shape. textures_ keeps results
 * alive under keys that carry the size where it matters, while issued_ holds weak pointers so the
 * destructor can release textures that callers still hold. The cache has to be destroyed before
 * its renderer, because SDL frees a renderer's textures along with it.
 */
#include "engine/render/TextureCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/io/Resources.h"
#include "engine/render/ProceduralTextures.h"
#include "engine/render/SvgRaster.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

// Art referenced by a bare name ("blob_fire") is looked for here, whatever its sub-folder and format.
constexpr const char* kArtFolder = "art";
constexpr int kDefaultGeneratedSize = 64;

// Ignores case, so "Icon.SVG" counts too. The lambda takes unsigned char because tolower() is
// undefined for negative values.
bool hasSvgExtension(const std::string& path) {
    std::string ext = std::filesystem::path(path).extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext == ".svg";
}

// The size is ignored, since one white pixel stretches to any area; the parameter is there to fit
// the function pointer cached() takes.
SDL_Surface* makeWhite(int) {
    return ProceduralTextures::solid(1, 1, 255, 255, 255);
}
SDL_Surface* makeCircle(int size) {
    return ProceduralTextures::circle(size);
}
SDL_Surface* makeSoftDot(int size) {
    return ProceduralTextures::softDot(size);
}

}  // namespace

TextureCache::TextureCache(SDL_Renderer* renderer, const Resources* resources)
    : renderer_(renderer), resources_(resources) {}

// Walks issued_ rather than textures_, so render targets and surfaces wrapped for callers, which
// have no entry in textures_, are released too.
TextureCache::~TextureCache() {
    for (auto& weak : issued_)
        if (auto texture = weak.lock()) texture->release();
}

// Doubles from MIN_BUCKET until the size fits: 100 goes 16, 32, 64, 128, while 5000 stops at 2048.
// Zero and negative sizes give 16. A bucket maps to itself, so applying this twice is harmless.
int TextureCache::sizeBucket(int pixels) {
    int bucket = MIN_BUCKET;
    while (bucket < pixels && bucket < MAX_BUCKET) bucket *= 2;
    return bucket;
}

const Resources* TextureCache::currentResources() const {
    if (resources_) return resources_;
    Engine* engine = Engine::currentOrNull();
    return engine ? engine->services().get<Resources>() : nullptr;
}

// insert() reports true for a new name alone, so a second problem with the same name stays out of
// the log even if the reason differs.
void TextureCache::reportOnce(const std::string& name, const std::string& why) {
    if (reported_.insert(name).second) Log::error("[Render] texture \"" + name + "\" " + why);
}

// Misses are remembered as well as hits, so the resource search runs once per name until clear().
// The returned reference survives later insertions, as unordered_map doesn't move its elements,
// but not clear().
const TextureCache::Source& TextureCache::resolve(std::string_view name) {
    auto it = sources_.find(std::string(name));
    if (it != sources_.end()) return it->second;
    Source source;
    const Resources* resources = currentResources();
    std::optional<std::filesystem::path> path;
    if (resources) {
        path = resources->find(name);
        // A name with a slash or a dot is taken as a path and gets no search by name: "blob_fire"
        // is bare, "ui/panel" and "panel.png" are not.
        const bool bare = name.find_first_of("/.") == std::string_view::npos;
        if (!path && bare && !name.empty()) path = resources->findByName(kArtFolder, name);
    }
    if (path) {
        source.path = path->string();
        source.vector = hasSvgExtension(source.path);
    } else {
        source.missing = true;
        reportOnce(std::string(name), resources ? "not found" : "requested with no resources");
    }
    return sources_.emplace(std::string(name), std::move(source)).first->second;
}

std::shared_ptr<Texture> TextureCache::get(std::string_view name, int pixelSize) {
    if (auto texture = find(name, pixelSize)) return texture;
    return placeholder();
}

std::shared_ptr<Texture> TextureCache::find(std::string_view name, int pixelSize) {
    if (!renderer_) return nullptr;
    // The size is bucketed before the '@' name is dispatched; with no size given, the shape is
    // made at 64 pixels.
    if (!name.empty() && name.front() == '@')
        return generated(name, sizeBucket(pixelSize > 0 ? pixelSize : kDefaultGeneratedSize));
    const Source& source = resolve(name);
    if (source.missing) return nullptr;
    // Bucket 0 means the image's own size. A PNG gets it whatever size is asked for, so all its
    // requests share the key "name#0", while an SVG asked for at 100 pixels is kept under
    // "name#128".
    const int bucket = source.vector && pixelSize > 0 ? sizeBucket(pixelSize) : 0;
    std::string key = std::string(name) + '#' + std::to_string(bucket);
    auto it = textures_.find(key);
    if (it != textures_.end()) return it->second;  // null when it failed before: not retried every frame

    SDL_Surface* surface =
        source.vector ? SvgRaster::load(source.path, bucket) : IMG_Load(source.path.c_str());
    std::shared_ptr<Texture> texture;
    if (surface) {
        texture = fromSurface(surface, std::string(name));
        SDL_FreeSurface(surface);
    } else {
        reportOnce(std::string(name), std::string("cannot be read: ") + SDL_GetError());
    }
    // A null result is stored too; that entry is what stops a broken file from being decoded again
    // on the next request.
    textures_.emplace(std::move(key), texture);
    return texture;
}

std::shared_ptr<Texture> TextureCache::generated(std::string_view name, int bucket) {
    if (name == WHITE) return white();
    if (name == CIRCLE) return circle(bucket);
    if (name == SOFT_DOT) return softDot(bucket);
    if (name == ROUNDED_RECT) return roundedRect(bucket);
    // The prefix check has to come before discStack(), which skips that many characters without
    // looking. A malformed name comes back null and falls through to the report below.
    if (name.starts_with(DISC_STACK)) {
        if (auto stack = discStack(name, bucket)) return stack;
    }
    reportOnce(std::string(name), "is not a generated shape");
    return nullptr;
}

// The caller must put the size into the key, because bucket is passed to make() and not added
// here. Unlike find(), this stores successes alone, so a failed shape is tried again on the next
// call.
std::shared_ptr<Texture> TextureCache::cached(const std::string& key, SDL_Surface* (*make)(int), int bucket) {
    if (!renderer_) return nullptr;
    auto it = textures_.find(key);
    if (it != textures_.end() && it->second) return it->second;
    SDL_Surface* surface = make(bucket);
    if (!surface) return nullptr;
    auto texture = fromSurface(surface, key);
    SDL_FreeSurface(surface);
    if (texture) textures_[key] = texture;
    return texture;
}

// Writing the fractions as whole numbers gives nearly equal values one name and so one texture.
// Layers 8, shrink 0.5 and alpha 0.25 give "@discs:8:5000:2500", which discStack() reads back.
std::string TextureCache::discStackName(int layers, float shrink, float layerAlpha) {
    const auto tenThousandths = [](float f) {
        return std::to_string(std::lround(std::clamp(f, 0.f, 1.f) * 1e4f));
    };
    return std::string(DISC_STACK) + std::to_string(std::clamp(layers, 1, MAX_DISC_LAYERS)) + ':' +
           tenThousandths(shrink) + ':' + tenThousandths(layerAlpha);
}

std::shared_ptr<Texture> TextureCache::discStack(std::string_view name, int bucket) {
    // "@discs:<layers>:<shrink>:<alpha>", the fractions in ten-thousandths.
    int values[3] = {};
    const char* p = name.data() + std::string_view(DISC_STACK).size();
    const char* end = name.data() + name.size();
    for (int i = 0; i < 3; ++i) {
        const auto [next, error] = std::from_chars(p, end, values[i]);
        // The first two numbers must be followed by ':' and the third by the end of the name, so
        // "@discs:8:5000" and "@discs:8:5000:2500x" are both refused.
        if (error != std::errc() || (i < 2 ? next == end || *next != ':' : next != end)) return nullptr;
        p = next + 1;
    }
    // Names can be written by hand as well as by discStackName(), so the ranges are checked again
    // before they reach the drawing code.
    if (values[0] < 1 || values[0] > MAX_DISC_LAYERS || values[1] < 0 || values[1] > 10000 || values[2] < 0 ||
        values[2] > 10000)
        return nullptr;
    const std::string key = std::string(name) + '#' + std::to_string(bucket);
    if (!renderer_) return nullptr;
    auto it = textures_.find(key);
    if (it != textures_.end() && it->second) return it->second;
    // Drawn straight into the texture: a glow is screen-sized, and a surface to upload from would be as many
    // megabytes again, each page of them new to the process.
    SDL_Texture* sdl =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, bucket, bucket);
    void* pixels = nullptr;
    int pitch = 0;
    // Locking needs the streaming access asked for above. The row pitch comes from SDL and may
    // exceed bucket * 4 bytes, so it is handed on to the drawing code.
    if (!sdl || SDL_LockTexture(sdl, nullptr, &pixels, &pitch) != 0) {
        reportOnce(key, std::string("cannot be made: ") + SDL_GetError());
        // No Texture owns the handle yet, so it has to be destroyed here.
        if (sdl) SDL_DestroyTexture(sdl);
        return nullptr;
    }
    ProceduralTextures::drawDiscStack(static_cast<Uint32*>(pixels), pitch, bucket, values[0],
                                      float(values[1]) / 1e4f, float(values[2]) / 1e4f);
    SDL_UnlockTexture(sdl);
    auto texture = issue(sdl, bucket, bucket, key);  // never opaque: the corners are clear
    if (texture) textures_[key] = texture;
    return texture;
}

std::shared_ptr<Texture> TextureCache::white() {
    return cached(WHITE, makeWhite, 1);
}

std::shared_ptr<Texture> TextureCache::circle(int pixelSize) {
    const int bucket = sizeBucket(pixelSize);
    return cached(std::string(CIRCLE) + '#' + std::to_string(bucket), makeCircle, bucket);
}

std::shared_ptr<Texture> TextureCache::softDot(int pixelSize) {
    const int bucket = sizeBucket(pixelSize);
    return cached(std::string(SOFT_DOT) + '#' + std::to_string(bucket), makeSoftDot, bucket);
}

// The radius is computed from the rounded percent and not from radiusFraction, so fractions that
// share a key also share a picture. With pixelSize 100 and 0.25, the bucket is 128, the percent
// 25, the radius 32 and the key "@roundedrect#128%25".
std::shared_ptr<Texture> TextureCache::roundedRect(int pixelSize, float radiusFraction) {
    const int bucket = sizeBucket(pixelSize);
    const int percent = static_cast<int>(std::clamp(radiusFraction, 0.f, 0.5f) * 100.f + 0.5f);
    const std::string key =
        std::string(ROUNDED_RECT) + '#' + std::to_string(bucket) + '%' + std::to_string(percent);
    if (!renderer_) return nullptr;
    auto it = textures_.find(key);
    if (it != textures_.end() && it->second) return it->second;
    SDL_Surface* surface =
        ProceduralTextures::roundedRect(bucket, static_cast<float>(bucket * percent) / 100.f);
    if (!surface) return nullptr;
    auto texture = fromSurface(surface, key);
    SDL_FreeSurface(surface);
    if (texture) textures_[key] = texture;
    return texture;
}

// Kept in its own member outside textures_, so clear() leaves it in place. It bypasses issue(), so
// its id stays 0, and must therefore add itself to issued_ to be released with the rest.
std::shared_ptr<Texture> TextureCache::placeholder() {
    if (placeholder_ || !renderer_) return placeholder_;
    SDL_Surface* surface = ProceduralTextures::solid(2, 2, 255, 0, 255);
    if (!surface) return nullptr;
    SDL_Texture* sdl = SDL_CreateTextureFromSurface(renderer_, surface);
    SDL_FreeSurface(surface);
    if (!sdl) return nullptr;
    placeholder_ = std::make_shared<Texture>(sdl, 2, 2, "@placeholder", true);
    issued_.push_back(placeholder_);
    return placeholder_;
}

std::shared_ptr<Texture> TextureCache::fromSurface(SDL_Surface* surface, std::string name) {
    if (!renderer_ || !surface) return nullptr;
    SDL_Texture* sdl = SDL_CreateTextureFromSurface(renderer_, surface);
    if (!sdl) {
        reportOnce(name, std::string("cannot be uploaded: ") + SDL_GetError());
        return nullptr;
    }
    auto texture = issue(sdl, surface->w, surface->h, std::move(name));
    texture->setOpaque(fullyOpaque(surface));
    return texture;
}

// Not entered in textures_: two calls with one name make two targets, and a target lives as long
// as its caller holds it.
std::shared_ptr<Texture> TextureCache::renderTarget(int width, int height, std::string name) {
    if (!renderer_) return nullptr;
    if (width < 1 || height < 1 || width > MAX_TARGET || height > MAX_TARGET) {
        reportOnce(name, "has a render target size out of range");
        return nullptr;
    }
    SDL_Texture* sdl =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!sdl) {
        reportOnce(name, std::string("cannot be a render target: ") + SDL_GetError());
        return nullptr;
    }
    auto texture = issue(sdl, width, height, std::move(name));
    texture->setLive(true);
    return texture;
}

bool TextureCache::fullyOpaque(SDL_Surface* surface) {
    const SDL_PixelFormat* format = surface->format;
    // A palette can carry transparent entries, so paletted images count as not opaque.
    if (format->Amask == 0) return format->palette == nullptr;  // no alpha channel at all
    if (format->BytesPerPixel != 4) return false;               // not worth a slow scan: blend it
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return false;
    bool opaque = true;
    for (int y = 0; y < surface->h && opaque; ++y) {
        // pitch is in bytes and may include padding, so the row is found with byte arithmetic
        // before the cast to pixels.
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) +
                                                          static_cast<std::ptrdiff_t>(y) * surface->pitch);
        for (int x = 0; x < surface->w; ++x)
            if ((row[x] & format->Amask) != format->Amask) {
                opaque = false;
                break;
            }
    }
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    return opaque;
}

// Ids start at 1, which leaves 0 for textures that did not come through here.
std::shared_ptr<Texture> TextureCache::issue(SDL_Texture* sdl, int width, int height, std::string name) {
    SDL_SetTextureBlendMode(sdl, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(sdl, SDL_ScaleModeLinear);
    auto texture = std::make_shared<Texture>(sdl, width, height, std::move(name));
    texture->setId(++issuedCount_);
    // Forget textures nobody holds any more before the list doubles.
    if (issued_.size() >= 64 && issued_.size() == issued_.capacity())
        std::erase_if(issued_, [](const std::weak_ptr<Texture>& w) { return w.expired(); });
    issued_.push_back(texture);
    return texture;
}

// Textures still held elsewhere stay usable, since issued_ goes on tracking them. Failed names get
// another try, but reported_ is kept, so they are not logged twice.
void TextureCache::clear() {
    textures_.clear();
    sources_.clear();
}

}  // namespace engine
