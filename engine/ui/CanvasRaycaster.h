#pragma once
#include <glm/glm.hpp>
#include <vector>

#include "engine/render/Rect.h"
#include "engine/ui/RaycastResult.h"

namespace engine {

class Canvas;
class Transform;

// Finds the graphics of one canvas batch under a point: raycast targets in groups that block raycasts, inside
// the clips of their masks. Results come in drawing order (the last one is on top).
class CanvasRaycaster {
  public:
    // point is in render-target pixels (origin top left); screenPosition is stored in the results as given.
    void collect(Canvas& batch, const glm::vec2& point, const glm::vec2& screenPosition,
                 std::vector<RaycastResult>& out);

    // The pixel bounds of a rectangle mapped by toTarget.
    static Rect bounds(const glm::mat3& toTarget, const Rect& rect);
    // Whether a target point falls inside the rectangle as mapped.
    static bool contains(const glm::mat3& toTarget, const Rect& rect, const glm::vec2& point,
                         glm::vec2& local);

  private:
    void visit(const Transform& node, glm::mat3 toTarget, bool blocks, bool clipped, Rect clip, bool isBatch,
               bool isRoot);

    Canvas* batch_ = nullptr;
    glm::vec2 point_{0.f};
    glm::vec2 screenPosition_{0.f};
    std::vector<RaycastResult>* out_ = nullptr;
    int depth_ = 0;
};

}  // namespace engine
