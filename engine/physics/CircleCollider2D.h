#pragma once
#include "engine/physics/Collider2D.h"

namespace engine {

// A circle around the offset. Under uneven scale it stays round, taking the larger axis.
class CircleCollider2D : public Cloneable<CircleCollider2D, Collider2D> {
  public:
    float radius() const { return radius_; }
    void setRadius(float radius);

  protected:
    void buildShapes(FixtureBuilder2D& builder) const override;

  private:
    float radius_ = 0.5f;
};

}  // namespace engine
