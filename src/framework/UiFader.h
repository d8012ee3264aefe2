#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Color.h"
#include "engine/tween/AnimationCurve.h"

namespace engine {
class CanvasGroup;
class Image;
}  // namespace engine

namespace BrannicFramework {

// The colour-fade cover of the screen transitioner: a full-screen image of the cover colour whose group
// alpha fades in to cover and out to uncover, in real time.
class UiFader : public engine::Component {
  public:
    // Fades in from transparent; onEnd once fully covered.
    void Close(const engine::AnimationCurve& curve, std::function<void()> onEnd);
    // Fades out from covered; onEnd once fully uncovered, then the fader deactivates.
    void Open(const engine::AnimationCurve& curve, std::function<void()> onEnd);
    void CloseInstantly();
    void Setup(engine::CanvasGroup* group, engine::Image* background, const engine::Color& color,
               float closeDuration, float openDuration);

    float Alpha() const;

  private:
    engine::Routine Fade(engine::AnimationCurve curve, float duration, bool fadeIn,
                         std::function<void()> onEnd);
    void StopFade();
    void SetAlpha(float alpha);

    engine::Ref<engine::CanvasGroup> _group;
    engine::Ref<engine::Image> _background;
    float _closeDuration = 0.5f;
    float _openDuration = 0.5f;
    engine::RoutineHandle _fade;
};

}  // namespace BrannicFramework
