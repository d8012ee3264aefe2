#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Vertex.h"

namespace engine {

struct CameraView;
class RenderContext;

// Base of everything a camera draws. All drawables project their vertices on the CPU through the
// camera and draw with SDL geometry, so there is no depth buffer: each camera draws its renderers in
// order of sorting order, then from far to near, then by draw order, then in creation order.
// A renderer is drawn by the cameras whose culling mask holds its object's layer, while it is enabled
// and its object active.
class Renderer : public Component {
  public:
    int sortingOrder() const { return sortingOrder_; }
    void setSortingOrder(int order) { sortingOrder_ = order; }

    bool isVisibleTo(std::uint32_t cullingMask) const;
    // Tie-break between renderers at the same sorting order and depth (decals stacked on a body).
    virtual float drawOrder() const { return 0.f; }
    // The point whose distance from the camera sorts this renderer.
    virtual glm::vec3 sortPosition() const;

    virtual void render(RenderContext& context, const CameraView& view) = 0;

  protected:
    // Per-renderer buffer for projected vertices, reused frame after frame.
    std::vector<Vertex2D> projected_;

  private:
    int sortingOrder_ = 0;
};

}  // namespace engine
