#pragma once
#include <glm/glm.hpp>

#include "engine/ui/UiMesh.h"

namespace engine {

class RenderContext;
class Texture;

// What a graphic draws with: the target, the map from its own space to target pixels, the alpha its groups
// leave, and the canvas's pixels per unit (the size textures and texts are rasterised for).
struct UiDrawContext {
    RenderContext& render;
    glm::mat3 toTarget{1.f};
    float alpha = 1.f;
    float pixelsPerUnit = 1.f;
    UiMesh& mesh;
    std::vector<Vertex2D>& scratch;

    // Maps the mesh (built in the graphic's space) to pixels and draws it with the texture (null:
    // untextured).
    void drawMesh(const Texture* texture);
    // How many pixels one unit of the graphic's space covers here, scale and canvas included (the larger
    // axis).
    float pixelScale() const;
};

}  // namespace engine
