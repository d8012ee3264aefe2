#pragma once
#include <cstdint>
#include <memory>
#include <string>

struct SDL_Texture;

namespace engine {

// An image on the GPU (or in the software renderer), owned: the SDL texture is destroyed with it.
// Textures belong to the renderer that made them; the cache that made a texture releases it when the
// renderer goes away, after which sdl() is null and drawing it does nothing, even if game code still
// holds it.
class Texture : public std::enable_shared_from_this<Texture> {
  public:
    Texture(SDL_Texture* texture, int width, int height, std::string name, bool placeholder = false);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    SDL_Texture* sdl() const { return texture_; }
    int width() const { return width_; }
    int height() const { return height_; }
    float aspect() const {
        return height_ > 0 ? static_cast<float>(width_) / static_cast<float>(height_) : 1.f;
    }
    const std::string& name() const { return name_; }
    // Unique among the textures of the cache that issued it, 0 for others: what is kept of a texture's
    // pixels (a scaled copy) is keyed by it, never by an address that a later texture may reuse.
    std::uint64_t id() const { return id_; }
    void setId(std::uint64_t id) { id_ = id; }
    // The magenta stand-in handed out for an image that could not be loaded.
    bool isPlaceholder() const { return placeholder_; }
    // Every pixel fully opaque (as uploaded): such a texture, drawn untinted by alpha, needs no blending,
    // which on a software renderer or a phone's GPU costs several times a plain copy.
    bool opaque() const { return opaque_; }
    void setOpaque(bool opaque) { opaque_ = opaque; }

    // Drawn into after it was made (a render target): what it shows can change under the same draw.
    bool live() const { return live_; }
    void setLive(bool live) { live_ = live; }

    // Destroys the SDL texture now (its renderer is about to go).
    void release();

  private:
    SDL_Texture* texture_;
    int width_;
    int height_;
    std::string name_;
    bool placeholder_;
    bool opaque_ = false;
    std::uint64_t id_ = 0;
    bool live_ = false;
};

}  // namespace engine
