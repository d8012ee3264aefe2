#pragma once
#include <glm/vec3.hpp>

namespace engine {
class Engine;
class Object;
}  // namespace engine

namespace app {

// The capsule area of the "Game" scene, far to the side of the playfield and seen only through its own
// camera, on the render layer "Capsule":
//
//   CapsuleArea
//     Room               the backdrop of the capsule room
//     CapsuleParent      spins the capsule in
//       Capsule          the body the manager punches and brings forward
//         Model          CapsuleFeedbacks (shakes), Animation ("Idle", "Explode"), tap effect
//           Body         MeshRenderer whose material carries "_CracksIntensity"; crack layers over it
//       effects          capsule sparkles, two shines, glow, vortex and the special vortex of a new family
//     TwoStands, ThreeStands   the stand layouts, each stand with fifteen blob places and its spotlight
//     BlobsPooler        the pools of the small reward blobs
//     CapsuleCamera      looks at the area from the front (its +z side), off until the show
//     TransitionCanvas   the flash into the show
//     CapsuleManager     the show, with the authored capsule sequence
//
// The camera stands back on screens narrower than 9:16, so the three stands are seen whole.
class CapsuleAreaAuthoring {
  public:
    static constexpr glm::vec3 kOrigin{60.f, 0.f, 0.f};
    static constexpr float kViewHalfHeight = 8.f;
    // Half the width the view must show: the outer stands whole.
    static constexpr float kViewHalfWidth = 5.f;
    static constexpr int kTransitionSortingOrder = 90;

    // Builds the area in the scene being populated.
    static engine::Object* Build(engine::Engine& engine);
};

}  // namespace app
