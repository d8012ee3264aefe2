#pragma once
#include "engine/core/Component.h"
#include "engine/physics/ContactListener2D.h"

namespace Game {

// A catch-all volume at the edge of the playfield: whatever touches it is destroyed. The game's physics is
// all 2D, so the volume is a 2D collider (solid or trigger) on the collector's object.
class Collector : public engine::Cloneable<Collector>, public engine::ContactListener2D {
  public:
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;
};

}  // namespace Game
