#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

class Transform;

// Keeps a body and its object's transform in step. It remembers the transform's world pose as
// it was after the physics layer last wrote or read it, so that a move made by game code or by
// a turning parent is seen (the pose differs) without mistaking the rounding of its own
// write-back for a move: the remembered pose is the one read back after writing.
class TransformSync2D {
  public:
    struct Pose {
        glm::vec2 position{0.f};
        float angle = 0.f;  // radians about the world z axis
    };

    static Pose read(const Transform& transform);
    // The turn of a rotation about the world z axis, in radians.
    static float zAngle(const glm::quat& rotation);

    // True (with the new pose) when the transform no longer has the remembered pose; the new one
    // is then remembered.
    bool refresh(const Transform& transform, Pose& pose);
    void record(const Transform& transform);
    // Puts the transform at a body's pose: world x/y (its depth kept) and a turn about the world z
    // axis by the body's change of angle (any tilt kept), then remembers the result.
    void write(Transform& transform, const Pose& pose, float previousAngle);

  private:
    glm::vec3 position_{0.f};
    glm::quat rotation_{1.f, 0.f, 0.f, 0.f};
    bool valid_ = false;
};

}  // namespace engine
