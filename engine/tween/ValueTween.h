#pragma once

#include <functional>
#include <glm/glm.hpp>

#include "engine/tween/Tween.h"

namespace engine {

// Drives a float or vector (positions, scales, colours as vec4) from its start to an end value through a
// getter/setter pair. Values are interpolated without clamping, so overshooting eases overshoot.
template <class T>
class ValueTween final : public Tween {
  public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;

    ValueTween(Getter getter, Setter setter, T end, float duration);

    void setFrom(const TweenValue& value) override;

  protected:
    void captureStart() override;
    void applyEased(float eased, int increments) override;

  private:
    Getter getter_;
    Setter setter_;
    T endInput_;
    T from_{};
    bool hasFrom_ = false;
    T start_{};
    T end_{};
};

extern template class ValueTween<float>;
extern template class ValueTween<glm::vec2>;
extern template class ValueTween<glm::vec3>;
extern template class ValueTween<glm::vec4>;

}  // namespace engine
