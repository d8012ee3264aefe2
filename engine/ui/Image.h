#pragma once
#include <memory>
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/ImageGeometry.h"

namespace engine {

class Texture;
class TextureCache;

// A rectangle of colour, optionally textured with a sprite from the art (by resource name, rasterised at the
// size it is drawn), with rounded corners (untextured images), and filled partly: horizontally, vertically or
// radially by the fill amount.
class Image : public Cloneable<Image, Graphic> {
  public:
    enum class Type { Simple = 0, Filled = 3 };
    using FillMethod = ImageGeometry::FillMethod;
    // Fill origins by method.
    enum class OriginHorizontal { Left = 0, Right = 1 };
    enum class OriginVertical { Bottom = 0, Top = 1 };
    enum class Origin360 { Bottom = 0, Right = 1, Top = 2, Left = 3 };

    Image() = default;
    Image(const Image& other);

    // Resource name of the sprite; empty for a plain colour.
    const std::string& sprite() const { return sprite_; }
    void setSprite(std::string name);

    Type type() const { return type_; }
    void setType(Type type) { type_ = type; }
    FillMethod fillMethod() const { return fillMethod_; }
    void setFillMethod(FillMethod method) { fillMethod_ = method; }
    int fillOrigin() const { return fillOrigin_; }
    void setFillOrigin(int origin) { fillOrigin_ = origin; }
    void setFillOrigin(OriginHorizontal origin) { fillOrigin_ = static_cast<int>(origin); }
    void setFillOrigin(OriginVertical origin) { fillOrigin_ = static_cast<int>(origin); }
    void setFillOrigin(Origin360 origin) { fillOrigin_ = static_cast<int>(origin); }
    float fillAmount() const { return fillAmount_; }
    // Clamped to [0, 1]; anything not a number reads as 0.
    void setFillAmount(float amount);
    bool fillClockwise() const { return fillClockwise_; }
    void setFillClockwise(bool clockwise) { fillClockwise_ = clockwise; }
    bool preserveAspect() const { return preserveAspect_; }
    void setPreserveAspect(bool preserve) { preserveAspect_ = preserve; }
    // Corner radius in canvas units, for images without a sprite.
    float cornerRadius() const { return cornerRadius_; }
    void setCornerRadius(float radius) { cornerRadius_ = radius; }

    // Builds the mesh this image draws for its rectangle (in its own space). Needs the sprite's aspect when
    // it preserves it (0: unknown).
    void buildMesh(UiMesh& mesh, const Rect& rect, float spriteAspect) const;

    void draw(UiDrawContext& context) override;

  private:
    const Texture* textureFor(TextureCache* cache, int pixelSize);

    std::string sprite_;
    Type type_ = Type::Simple;
    FillMethod fillMethod_ = FillMethod::Radial360;
    int fillOrigin_ = 0;
    float fillAmount_ = 1.f;
    bool fillClockwise_ = true;
    bool preserveAspect_ = false;
    float cornerRadius_ = 0.f;

    // The texture last drawn, kept until the sprite or the size bucket changes.
    std::shared_ptr<Texture> texture_;
    const TextureCache* textureCache_ = nullptr;
    int textureBucket_ = 0;
};

}  // namespace engine
