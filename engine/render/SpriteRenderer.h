#pragma once
#include <glm/glm.hpp>
#include <memory>
#include <string>

#include "engine/render/Color.h"
#include "engine/render/Rect.h"
#include "engine/render/Renderer.h"

namespace engine {

class Texture;

// A textured rectangle in the object's XY plane: size in world units (scaled, turned and moved by the
// transform), the pivot (0..1) at the object's origin, tinted and faded by its colour. The image comes
// from a texture in hand or from the texture cache by name, rasterised at the size it covers on
// screen; with neither it is a plain rectangle of its colour.
class SpriteRenderer : public Cloneable<SpriteRenderer, Renderer> {
  public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(std::string textureName) : textureName_(std::move(textureName)) {}

    const std::string& textureName() const { return textureName_; }
    void setTextureName(std::string name) { textureName_ = std::move(name); }
    const std::shared_ptr<Texture>& texture() const { return texture_; }
    // A texture in hand wins over the name.
    void setTexture(std::shared_ptr<Texture> texture) { texture_ = std::move(texture); }

    const glm::vec2& size() const { return size_; }
    void setSize(const glm::vec2& size) { size_ = size; }
    const glm::vec2& pivot() const { return pivot_; }
    void setPivot(const glm::vec2& pivot) { pivot_ = pivot; }
    const Color& color() const { return color_; }
    void setColor(const Color& color) { color_ = color; }
    float alpha() const { return color_.a; }
    void setAlpha(float alpha) { color_.a = alpha; }
    bool flipX() const { return flipX_; }
    void setFlipX(bool flip) { flipX_ = flip; }
    bool flipY() const { return flipY_; }
    void setFlipY(bool flip) { flipY_ = flip; }
    // The part of the image shown, in UVs with the origin at the bottom left (an atlas cell).
    const Rect& uvRect() const { return uvRect_; }
    void setUvRect(const Rect& uv) { uvRect_ = uv; }

    void render(RenderContext& context, const CameraView& view) override;

  private:
    std::string textureName_;
    std::shared_ptr<Texture> texture_;
    glm::vec2 size_{1.f, 1.f};
    glm::vec2 pivot_{0.5f, 0.5f};
    Color color_ = Color::white();
    bool flipX_ = false;
    bool flipY_ = false;
    Rect uvRect_{0.f, 0.f, 1.f, 1.f};
};

}  // namespace engine
