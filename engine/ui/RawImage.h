#pragma once
#include <memory>

#include "engine/ui/Graphic.h"

namespace engine {

class RenderTexture;

// Shows a render texture (what a camera drew this frame) in a UI rectangle, the whole picture stretched over
// it. Without a texture, or before its first frame, it draws nothing.
class RawImage : public Cloneable<RawImage, Graphic> {
  public:
    const std::shared_ptr<RenderTexture>& texture() const { return texture_; }
    void setTexture(std::shared_ptr<RenderTexture> texture) { texture_ = std::move(texture); }

    void draw(UiDrawContext& context) override;

  private:
    std::shared_ptr<RenderTexture> texture_;
};

}  // namespace engine
