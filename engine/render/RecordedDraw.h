#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/Rect.h"
#include "engine/render/Vertex.h"

namespace engine {

class Texture;

// One draw of a RenderContext as recorded instead of drawn (OpaqueLayerCache): replayed later in the frame,
// and compared with the draws of the frame before. The texture is held, so a cache that lets it go before the
// replay cannot pull it away; comparisons go by its id.
struct RecordedDraw {
    std::shared_ptr<const Texture> texture;
    std::uint64_t textureId = 0;
    std::vector<Vertex2D> vertices;
    std::vector<int> indices;
    Rect clip;

    bool sameAs(const RecordedDraw& other) const;
};

}  // namespace engine
