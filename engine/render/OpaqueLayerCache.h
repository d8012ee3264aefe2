#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/render/RecordedDraw.h"

namespace engine {

class RenderContext;
class Texture;

// Keeps the still part of a layer that covers the whole target (a loading screen, a splash) as one picture:
// the layer's draws are recorded, and those from the first, which must fill the whole target opaquely, up to
// the first that differs from the frame before are drawn once into a target-size texture. Later frames copy
// that picture pixel for pixel and draw only the rest (a progress bar that moves), until a draw of the
// picture changes (content, position, clip, texture) or the target's size does. Anything else is drawn as
// it comes. The picture is the same as the direct draws since its first draw hides whatever is under it.
class OpaqueLayerCache {
  public:
    // Draws what paint draws into context, from the kept picture where it can.
    void draw(RenderContext& context, const std::function<void(RenderContext&)>& paint);

    // Lets the picture go (a layer no longer shown should not hold a screen's worth of memory).
    void release();

    // Pictures made, and frames drawn from one (tests and checks).
    int made() const { return made_; }
    int reused() const { return reused_; }

  private:
    static bool coversOpaquely(const RecordedDraw& draw, const RenderContext& context);
    // How many draws from the start of a match b (and show no live texture).
    static std::size_t stillPrefix(const std::vector<RecordedDraw>& a, const std::vector<RecordedDraw>& b);

    std::vector<RecordedDraw> current_;
    std::vector<RecordedDraw> previous_;
    // The draws the picture holds.
    std::vector<RecordedDraw> kept_;
    std::shared_ptr<Texture> picture_;
    int made_ = 0;
    int reused_ = 0;
};

}  // namespace engine
