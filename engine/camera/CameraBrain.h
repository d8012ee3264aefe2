#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/camera/CameraBlend.h"
#include "engine/camera/CameraLens.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class Camera;
class VirtualCamera;

// Drives the real camera on the same object: it follows the live virtual camera of highest
// priority and, when that changes, blends position, rotation and lens from the current view to
// the new one with the default blend. Runs late so virtual cameras moved this frame are seen.
class CameraBrain : public Cloneable<CameraBrain> {
  public:
    CameraBlend defaultBlend;

    int executionOrder() const override { return 900; }
    void LateUpdate() override;

    VirtualCamera* liveCamera() const { return live_.get(); }
    bool isBlending() const { return blending_; }
    float blendElapsed() const { return elapsed_; }
    float blendDuration() const { return blend_.duration; }
    // Rescales the running blend to a new duration, keeping its progress fraction.
    void setBlendTiming(float elapsed, float duration);
    // Applies the live camera (or the blend) now instead of waiting for the late update.
    void apply(float deltaTime);

  private:
    struct Pose {
        glm::vec3 position{0.f};
        glm::quat rotation{1.f, 0.f, 0.f, 0.f};
        CameraLens lens;
    };
    Pose poseOf(const VirtualCamera& vcam) const;
    Pose currentPose() const;
    void write(const Pose& pose);
    VirtualCamera* pickLive() const;

    Ref<VirtualCamera> live_;
    Pose from_;
    CameraBlend blend_;
    bool blending_ = false;
    float elapsed_ = 0.f;
};

}  // namespace engine
