#pragma once
#include <glm/glm.hpp>
#include <vector>

#include "engine/render/Vertex.h"
#include "engine/ui/UiMesh.h"

namespace engine {

class Canvas;
class RenderContext;
class Transform;

// Draws one canvas batch: its tree depth first in hierarchy order (later siblings on top), with the alphas of
// its groups and the clips of its masks. Nested canvases that override sorting are left to their own batch.
class CanvasPainter {
  public:
    void paint(Canvas& batch, RenderContext& render);

  private:
    void visit(const Transform& node, glm::mat3 toTarget, float alpha, bool isBatch, bool isRoot);

    RenderContext* render_ = nullptr;
    float pixelsPerUnit_ = 1.f;
    UiMesh mesh_;
    std::vector<Vertex2D> scratch_;
};

}  // namespace engine
