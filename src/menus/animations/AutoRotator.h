#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace BrannicTools::Menus::Animations {

// Spins its object about an axis of its own local space at a steady speed, from activation until stopped:
// after every physics step (FixedTime), or every frame on game time (Time) or on the unscaled clock
// (UnscaledTime).
class AutoRotator : public engine::Cloneable<AutoRotator> {
  public:
    enum class Modes { FixedTime = 0, Time = 1, UnscaledTime = 2 };

    Modes _mode = Modes::FixedTime;
    glm::vec3 _axis{0.f, 0.f, 1.f};
    float _angularSpeed = 60.f;  // degrees per second
    bool _invert = false;

    bool IsRotating() const { return _isRotating; }
    void Play();
    void Stop();

    void OnEnable() override;
    void Update() override;
    void FixedUpdate() override;

  private:
    void Turn(float seconds);

    bool _isRotating = false;
};

}  // namespace BrannicTools::Menus::Animations
