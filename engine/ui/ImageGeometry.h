#pragma once
#include "engine/render/Color.h"
#include "engine/render/Rect.h"
#include "engine/ui/UiMesh.h"

namespace engine {

// The triangles of images, in the image's own space (y up; uv rectangles have their origin at the texture's
// top left). Fills keep the texture where it was, so a filled bar reveals its art instead of squashing it.
class ImageGeometry {
  public:
    enum class FillMethod { Horizontal = 0, Vertical = 1, Radial360 = 2 };
    // Where a fill starts. Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial: 0 bottom,
    // 1 right, 2 top, 3 left.
    using FillOrigin = int;

    // The part of rect that keep leaves, with the texture coordinates that part had.
    static void quad(UiMesh& mesh, const Rect& rect, const Rect& uv, const Color& color, const Rect& keep);
    // A rectangle with quarter-disc corners cut from a disc texture (its uv is the whole disc), limited to
    // keep.
    static void rounded(UiMesh& mesh, const Rect& rect, float radius, const Color& color, const Rect& keep);
    // The part of a rectangle swept by a hand turning from the origin's edge for fill x 360 degrees,
    // clockwise or not. Angles are taken on the rectangle as if it were square, so a fill of 1/8 ends at a
    // corner.
    static void radial360(UiMesh& mesh, const Rect& rect, const Rect& uv, float fill, FillOrigin origin,
                          bool clockwise, const Color& color);
    // The part a horizontal or vertical fill keeps.
    static Rect linearFillRect(const Rect& rect, FillMethod method, FillOrigin origin, float fill);
    // The largest rectangle of the given aspect (width / height) inside rect, placed by the pivot.
    static Rect fitAspect(const Rect& rect, float aspect, const glm::vec2& pivot);
    // Area covered by a mesh's triangles (tests and checks).
    static float area(const UiMesh& mesh);
};

}  // namespace engine
