#pragma once
#include <glm/vec2.hpp>
#include <string>
#include <vector>

#include "game/data/BlobFamily.h"
#include "game/pools/DiggersBlobFamily.h"

namespace engine {
class Engine;
class Object;
}  // namespace engine

namespace Game {

// The crater templates, one per blob family and level ("Crater_Fire_1" ...): the outline a merge explosion
// cuts out of the enemy, and the scorched decal it leaves around the cut. Bigger blobs blow bigger craters;
// each family has its own outline (jagged rock, electric spikes, round bombs...) and decal art.
class CraterTemplates {
  public:
    // The decal square spans this many crater radii: the art's scorch and rim marks lie beyond two thirds
    // of its half-width, so they show around the cut edge rather than inside the hole.
    static constexpr float kDecalSpan = 3.f;
    // Above the body, whose renderer draws at order 0.
    static constexpr int kDecalSortingOrder = 1;

    static std::string TemplateName(BlobFamily family, int level);
    // Mean radius of the crater outline, in world units.
    static float Radius(BlobFamily family, int level);
    // The outline in the crater's own space, counter-clockwise; the same on every call.
    static std::vector<glm::vec2> CutShape(BlobFamily family, int level);
    // The crater pool list: every family, levels 1 to 3 in order.
    static std::vector<DiggersBlobFamily> Pools();

    static void Register(engine::Engine& engine);
    static engine::Object* Build(BlobFamily family, int level, engine::Object* parent);
};

}  // namespace Game
