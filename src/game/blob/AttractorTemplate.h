#pragma once

namespace engine {
class Object;
}

namespace Game {

class Attractor;

// The enemy's attraction zone, added to an enemy made from the enemy template before it is initialised (so
// that its double in the prediction world has the zone too):
//
//   Enemy
//     AttractionZone   trigger CircleCollider2D around the enemy, Attractor
//     Rotation
//       Blobs          the holder stuck blobs are parented under: it turns with the enemy
//
// The whole enemy goes onto the layer "Enemy", which meets thrown blobs only.
class AttractorTemplate {
  public:
    static constexpr const char* ZONE = "AttractionZone";
    static constexpr const char* HOLDER = "Blobs";
    // Reaches well past the largest enemy (about 3 units) and stays clear of the thrower below it.
    static constexpr float kZoneRadius = 5.5f;

    // Adds the zone and the holder; returns the zone's Attractor (the existing one when already added).
    static Attractor* Attach(engine::Object& enemy, float radius = kZoneRadius);
};

}  // namespace Game
