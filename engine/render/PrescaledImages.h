#pragma once
#include <SDL.h>

#include <cstdint>
#include <vector>

namespace engine {

class Texture;

// SDL's software renderer scales an image on every draw (bilinearly, as our textures ask), which costs
// several times a plain copy: a full-screen backdrop was scaled anew every frame. This keeps such draws
// scaled: the image's region drawn once, by SDL's own scaling, into a texture of its size on screen, which
// later frames copy pixel for pixel, so the pixels are those a direct draw gives.
//
// A draw is kept from the third time it is asked for, so a picture that changes size every frame or two (one
// growing in an animation) is drawn directly rather than scaled into a new texture each time. A change of
// image, region, size or tint is another draw; the oldest copies go beyond a few. Software renderer only: a
// GPU scales for free.
class PrescaledImages {
  public:
    static constexpr int kAsksBeforeKeeping = 3;

    explicit PrescaledImages(SDL_Renderer* renderer, int capacity = 3);
    ~PrescaledImages();
    PrescaledImages(const PrescaledImages&) = delete;
    PrescaledImages& operator=(const PrescaledImages&) = delete;

    // The part uv0..uv1 (texture coordinates) of source, tinted by color, at width × height pixels; null
    // when it is not kept (yet) or cannot be made, and the caller draws directly. Switches the render target
    // while it draws and gives the previous one back, whose clip rectangle the caller must set again.
    SDL_Texture* scaled(const Texture& source, int width, int height, SDL_FPoint uv0, SDL_FPoint uv1,
                        SDL_Color color);

    // Copies made so far (tests and checks).
    int made() const { return made_; }

  private:
    struct Entry {
        std::uint64_t image;
        int width;
        int height;
        SDL_FPoint uv0;
        SDL_FPoint uv1;
        SDL_Color color;
        int asked;          // times asked for
        SDL_Texture* copy;  // null until asked for often enough
        std::uint64_t lastUse;
    };
    static bool same(const Entry& e, std::uint64_t image, int width, int height, SDL_FPoint uv0,
                     SDL_FPoint uv1, SDL_Color color);
    SDL_Texture* make(const Texture& source, const Entry& entry);

    SDL_Renderer* renderer_;
    std::size_t capacity_;
    std::vector<Entry> entries_;
    std::uint64_t clock_ = 0;
    int made_ = 0;
};

}  // namespace engine
