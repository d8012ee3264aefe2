/*
 * Maps a graphic's mesh to target pixels and hands it to the renderer, and reports the scale of
 * that map.
 */
#include "engine/ui/UiDrawContext.h"

#include <algorithm>

#include "engine/render/RenderContext.h"

namespace engine {

void UiDrawContext::drawMesh(const Texture* texture) {
    if (mesh.empty()) return;
    scratch.clear();
    for (const Vertex2D& v : mesh.vertices) {
        // Works on a copy, so the mesh keeps its own coordinates and alpha.
        Vertex2D out = v;
        out.position = glm::vec2(toTarget * glm::vec3(v.position, 1.f));
        out.color.a *= alpha;
        scratch.push_back(out);
    }
    render.drawTriangles(texture, scratch, mesh.indices);
}

float UiDrawContext::pixelScale() const {
    // The first two columns are the images of the unit axes: lengths 2 and 3 give 3.
    return std::max(glm::length(glm::vec2(toTarget[0])), glm::length(glm::vec2(toTarget[1])));
}

}  // namespace engine
