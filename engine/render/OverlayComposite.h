#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/render/Color.h"
#include "engine/render/Rect.h"
#include "engine/render/Vertex.h"

namespace engine {

class RenderContext;
class Texture;

// A mesh's opaque main texture, tinted, with a part of its overlay texture (a face of an expression atlas)
// drawn over it once, at the main texture's size: one opaque draw of the mesh then shows both, where the
// software renderer otherwise blended the whole mesh a second time from a large, mostly transparent atlas.
// Further layers (decals stuck on the mesh) are drawn over both, in their order, as triangles in the
// composite's pixels. Kept until the main texture, the overlay, the part of it shown or a layer changes.
class OverlayComposite {
  public:
    // A texture's triangles (three vertices each) in the composite's pixels.
    struct Layer {
        const Texture* texture = nullptr;
        std::vector<Vertex2D> triangles;
    };

    // main tinted by an opaque tint, with the part overlayUv (texture coordinates, origin top left) of
    // overlay stretched over it, then the layers; null when it cannot be made (the caller draws the passes).
    const Texture* get(RenderContext& context, const Texture& main, const Color& tint, const Texture& overlay,
                       const Rect& overlayUv, std::span<const Layer> layers = {});

    // Times the composite was drawn anew (tests and checks).
    int made() const { return made_; }

  private:
    // The layers as last composed: texture ids and triangles.
    bool sameLayers(std::span<const Layer> layers) const;

    std::shared_ptr<Texture> texture_;
    std::vector<std::uint64_t> layerTextures_;
    std::vector<Vertex2D> layerTriangles_;
    std::uint64_t main_ = 0;
    std::uint64_t overlay_ = 0;
    Color tint_;
    Rect uv_;
    int made_ = 0;
};

}  // namespace engine
