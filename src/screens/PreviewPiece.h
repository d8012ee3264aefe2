#pragma once
#include <glm/vec2.hpp>
#include <span>
#include <vector>

#include "engine/render/Mesh.h"

namespace Game::UI {

// The small piece of enemy body the family preview carves: a rounded slab, whole or with one crater cut out
// of it, as a render mesh. It goes through the same clipping and triangulation as the real body, so the
// crater in the preview has the shape a merge of the family cuts in play.
class PreviewPiece {
  public:
    // The slab's outline: a rounded rectangle of `size`, centred on the origin, counter-clockwise.
    static std::vector<glm::vec2> Outline(glm::vec2 size);
    // The outline minus `cut` (both in world units), with texture coordinates laid flat over `size`.
    // An empty cut gives the whole slab; a cut the clipper rejects gives the whole slab too.
    static engine::Mesh Build(std::span<const glm::vec2> outline, std::span<const glm::vec2> cut,
                              glm::vec2 size);
};

}  // namespace Game::UI
