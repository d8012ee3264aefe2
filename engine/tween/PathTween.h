#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/tween/OffsetPath.h"
#include "engine/tween/Tween.h"

namespace engine {

// Plays an OffsetPath on top of the value the target had when the tween started: punches and shakes of
// positions and scales (offsets added) and of rotations (offsets are euler degrees about the local axes).
// The path ends at zero offset, so the target is left exactly as it was found.
template <class T>
class PathTween final : public Tween {
  public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;

    PathTween(Getter getter, Setter setter, OffsetPath path, float duration);

  protected:
    void captureStart() override;
    void applyEased(float eased, int increments) override;

  private:
    Getter getter_;
    Setter setter_;
    OffsetPath path_;
    T start_{};
};

extern template class PathTween<glm::vec2>;
extern template class PathTween<glm::vec3>;
extern template class PathTween<glm::quat>;

}  // namespace engine
