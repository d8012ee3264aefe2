#pragma once

#include <functional>
#include <glm/vec2.hpp>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Color.h"
#include "engine/tween/AnimationCurve.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace BrannicFramework {

// The sprite-mask cover of the screen transitioner: a mask rectangle that shrinks from its full size to
// nothing to cover the screen, and grows back to uncover it, in real time. The curve is not clamped, so an
// overshooting curve overshoots the size.
class UiSizeAnimator : public engine::Component {
  public:
    void Close(const engine::AnimationCurve& curve, std::function<void()> onEnd);
    void Open(const engine::AnimationCurve& curve, std::function<void()> onEnd);
    void CloseInstantly();
    void Setup(engine::RectTransform* rect, engine::Image* background, engine::Image* spriteImage,
               const std::string& sprite, const engine::Color& color, const glm::vec2& fullSize,
               float closeDuration, float openDuration);

    glm::vec2 Size() const;
    const glm::vec2& FullSize() const { return _fullSize; }

  private:
    engine::Routine Animate(engine::AnimationCurve curve, float duration, bool closing,
                            std::function<void()> onEnd);
    void StopAnimation();
    void SetSize(const glm::vec2& size);

    engine::Ref<engine::RectTransform> _rect;
    engine::Ref<engine::Image> _background;
    engine::Ref<engine::Image> _spriteImage;
    glm::vec2 _fullSize{0.f};
    float _closeDuration = 0.5f;
    float _openDuration = 0.5f;
    engine::RoutineHandle _routine;
};

}  // namespace BrannicFramework
