#pragma once
#include <memory>
#include <string>

namespace engine {

class Texture;
class TextureCache;

// An image that a camera draws into instead of the screen, shown on the screen by a RawImage: a live picture
// of a part of the world (a preview) within a screen. Shared by the camera that fills it and the images that
// show it. The texture itself is made by the render system on the first frame that draws it, at the size
// asked, and made again when the size changes or the renderer went away.
class RenderTexture {
  public:
    RenderTexture(int width, int height, std::string name = "RenderTexture");

    int width() const { return width_; }
    int height() const { return height_; }
    float aspect() const {
        return height_ > 0 ? static_cast<float>(width_) / static_cast<float>(height_) : 1.f;
    }
    const std::string& name() const { return name_; }
    // A new size takes effect at the next frame drawn; the picture is blank until then.
    void resize(int width, int height);

    // The texture last drawn into; null before the first frame or when it could not be made.
    const Texture* texture() const;
    // Makes the texture when it is missing, of another size or of a released renderer; false when it cannot.
    bool ensure(TextureCache& cache);
    // Drops the texture (the next frame drawn makes a new one).
    void release();
    // Frames drawn into it so far (tests and checks).
    int framesDrawn() const { return framesDrawn_; }
    void countFrame() { ++framesDrawn_; }

  private:
    int width_;
    int height_;
    std::string name_;
    std::shared_ptr<Texture> texture_;
    const TextureCache* cache_ = nullptr;
    int framesDrawn_ = 0;
};

}  // namespace engine
