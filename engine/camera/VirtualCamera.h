#pragma once
#include "engine/camera/CameraLens.h"
#include "engine/core/Component.h"

namespace engine {

// A framing of the scene: where the real camera should be, how it should turn and what lens it
// should use. The camera brain follows the live virtual camera of highest priority.
class VirtualCamera : public Cloneable<VirtualCamera> {
  public:
    int priority = 0;
    CameraLens lens;

    void OnEnable() override;
    // Among equal priorities, the one activated last wins.
    std::uint64_t activationStamp() const { return activationStamp_; }

  private:
    std::uint64_t activationStamp_ = 0;
};

}  // namespace engine
