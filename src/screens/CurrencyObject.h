#pragma once
#include <functional>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/tween/AnimationCurve.h"

namespace Game::UI {

// One currency icon flying from where it was won to the counter it adds to. The flight is timed in physics
// steps, as the collect effects it sits beside; it lands exactly on its target, reports the landing once and
// removes itself.
class CurrencyObject : public engine::Cloneable<CurrencyObject> {
  public:
    using EndCallback = std::function<void(CurrencyObject&)>;

    static constexpr float kDefaultMoveDuration = 0.15f;

    float _moveDuration = kDefaultMoveDuration;
    // Progress over the flight's [0, 1]; a straight line unless authored otherwise.
    engine::AnimationCurve _moveCurve = engine::AnimationCurve::linear(0.f, 0.f, 1.f, 1.f);

    // Jumps to from and, when active, flies to to; onEnd runs once on landing.
    void Move(const glm::vec3& from, const glm::vec3& to, EndCallback onEnd);
    // Destroys the object at once, without a landing.
    void RemoveNow();

    void FixedUpdate() override;
    void OnDisable() override;

  private:
    EndCallback _onEnd;
    glm::vec3 _from{0.f};
    glm::vec3 _to{0.f};
    float _elapsed = 0.f;
    bool _moving = false;
};

}  // namespace Game::UI
