#pragma once
#include <cstdint>
#include <glm/vec2.hpp>
#include <vector>

#include "engine/physics/Affine2D.h"
#include "engine/physics/MassData2D.h"

class b2Body;
class b2Fixture;

namespace engine {

// Turns a collider's shapes, given in its object's own space, into physics-engine shapes on a
// body, mapped into the body's space (scale and the collider's place under the body included).
// Everything is checked on the way in: the physics engine asserts, and aborts the process, on
// degenerate input, and no shape data from the game may do that. Unusable shapes are left out.
class FixtureBuilder2D {
  public:
    struct Material {
        float friction = 0.4f;
        float bounciness = 0.f;
        float density = 1.f;
        bool trigger = false;
    };

    FixtureBuilder2D(b2Body& body, const Affine2D& frame, const Material& material, std::uint64_t userId);

    void addCircle(const glm::vec2& center, float radius);
    void addBox(const glm::vec2& center, const glm::vec2& size, float angleDegrees = 0.f);
    // Closed outlines as chain loops: cleaned and wound so that their solid side faces out
    // (holes, found by even-odd nesting, face in). Returns the number of loops made.
    int addLoops(const std::vector<std::vector<glm::vec2>>& paths);

    std::vector<b2Fixture*>& fixtures() { return fixtures_; }
    const MassData2D& mass() const { return mass_; }
    bool hasLoops() const { return hasLoops_; }

  private:
    b2Fixture* create(const void* shape);

    b2Body& body_;
    Affine2D frame_;
    Material material_;
    std::uint64_t userId_;
    std::vector<b2Fixture*> fixtures_;
    MassData2D mass_;
    bool hasLoops_ = false;
};

}  // namespace engine
