#pragma once
#include <cstdint>
#include <memory>

#include "engine/render/Color.h"
#include "engine/render/Rect.h"

namespace engine {

class RenderContext;
class Texture;

// A mesh's opaque main texture, tinted, with a part of its overlay texture (a face of an expression atlas)
// drawn over it once, at the main texture's size: one opaque draw of the mesh then shows both, where the
// software renderer otherwise blended the whole mesh a second time from a large, mostly transparent atlas.
// Kept until the main texture, the overlay or the part of it shown changes.
class OverlayComposite {
  public:
    // main tinted by an opaque tint, with the part overlayUv (texture coordinates, origin top left) of
    // overlay stretched over it; null when it cannot be made (the caller draws the two passes).
    const Texture* get(RenderContext& context, const Texture& main, const Color& tint, const Texture& overlay,
                       const Rect& overlayUv);

    // Times the composite was drawn anew (tests and checks).
    int made() const { return made_; }

  private:
    std::shared_ptr<Texture> texture_;
    std::uint64_t main_ = 0;
    std::uint64_t overlay_ = 0;
    Color tint_;
    Rect uv_;
    int made_ = 0;
};

}  // namespace engine
