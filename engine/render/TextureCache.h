#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {

class Resources;
class Texture;

// Images by resource name, made once per renderer. SVG art is rasterised at the size it is drawn
// (rounded up to a power-of-two bucket, so a sprite that grows a little reuses its bitmap and art stays
// sharp at any density); PNGs are used as they are. Names starting with '@' are generated shapes.
// A missing or unreadable image is logged once and answered with a magenta placeholder, so broken
// content shows on screen instead of crashing the game.
class TextureCache {
  public:
    static constexpr const char* WHITE = "@white";
    static constexpr const char* CIRCLE = "@circle";
    static constexpr const char* SOFT_DOT = "@softdot";
    static constexpr const char* ROUNDED_RECT = "@roundedrect";
    static constexpr const char* DISC_STACK = "@discs:";
    static constexpr int MIN_BUCKET = 16;
    static constexpr int MAX_BUCKET = 2048;
    // Render targets go up to a tall phone's screen and beyond.
    static constexpr int MAX_TARGET = 8192;
    static constexpr int MAX_DISC_LAYERS = 64;

    // resources may be null: the current engine's Resources service is then asked at each load.
    TextureCache(SDL_Renderer* renderer, const Resources* resources = nullptr);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    void setResources(const Resources* resources) { resources_ = resources; }

    // The image for name, for drawing about pixelSize pixels across its longer side (0: the image's
    // own size). Never null: the placeholder stands in for what cannot be loaded.
    std::shared_ptr<Texture> get(std::string_view name, int pixelSize = 0);
    // As get(), but null instead of the placeholder.
    std::shared_ptr<Texture> find(std::string_view name, int pixelSize = 0);

    std::shared_ptr<Texture> white();
    std::shared_ptr<Texture> circle(int pixelSize);
    std::shared_ptr<Texture> softDot(int pixelSize);
    // A square with rounded corners; radius is a fraction (0..0.5) of the side.
    std::shared_ptr<Texture> roundedRect(int pixelSize, float radiusFraction = 0.25f);
    std::shared_ptr<Texture> placeholder();
    // The name of a generated stack of discs (see ProceduralTextures::drawDiscStack), to use as a sprite.
    static std::string discStackName(int layers, float shrink, float layerAlpha);

    // Wraps a surface into a texture of this renderer (the surface stays the caller's). Null, logged,
    // on failure. Textures made here are released with the cache like cached ones.
    std::shared_ptr<Texture> fromSurface(SDL_Surface* surface, std::string name);
    // A texture of this renderer that cameras can draw into (see RenderTexture), width x height pixels,
    // each within [1, MAX_BUCKET]. Null, logged, when the size is out of range or the renderer refuses.
    // Released with the cache like the others.
    std::shared_ptr<Texture> renderTarget(int width, int height, std::string name);

    // Power of two ≥ pixels, clamped to [MIN_BUCKET, MAX_BUCKET].
    static int sizeBucket(int pixels);

    std::size_t cachedCount() const { return textures_.size(); }
    void clear();
    SDL_Renderer* renderer() const { return renderer_; }

  private:
    struct Source {
        std::string path;
        bool vector = false;
        bool missing = false;
    };
    const Source& resolve(std::string_view name);
    std::shared_ptr<Texture> load(std::string_view name, int pixelSize);
    std::shared_ptr<Texture> generated(std::string_view name, int bucket);
    std::shared_ptr<Texture> discStack(std::string_view name, int bucket);
    static bool fullyOpaque(SDL_Surface* surface);
    std::shared_ptr<Texture> cached(const std::string& key, SDL_Surface* (*make)(int), int bucket);
    // Wraps a new SDL texture of this renderer and remembers it for the release.
    std::shared_ptr<Texture> issue(SDL_Texture* sdl, int width, int height, std::string name);
    const Resources* currentResources() const;
    void reportOnce(const std::string& name, const std::string& why);

    SDL_Renderer* renderer_;
    const Resources* resources_;
    std::unordered_map<std::string, Source> sources_;
    std::unordered_map<std::string, std::shared_ptr<Texture>> textures_;
    std::unordered_set<std::string> reported_;
    // Every texture ever handed out, so the ones game code still holds can be released in time.
    std::vector<std::weak_ptr<Texture>> issued_;
    std::uint64_t issuedCount_ = 0;
    std::shared_ptr<Texture> placeholder_;
};

}  // namespace engine
