#pragma once
#include <glm/vec2.hpp>

#include "engine/physics/Collider2D.h"

namespace engine {

// A rectangle of `size` centred on the offset, turning and scaling with its object.
class BoxCollider2D : public Cloneable<BoxCollider2D, Collider2D> {
  public:
    glm::vec2 size() const { return size_; }
    void setSize(const glm::vec2& size);

  protected:
    void buildShapes(FixtureBuilder2D& builder) const override;

  private:
    glm::vec2 size_{1.f, 1.f};
};

}  // namespace engine
