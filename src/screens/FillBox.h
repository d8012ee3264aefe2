#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace BrannicTools::Menus::Animations {
class AnimationPlayer;
}

namespace Game::UI {

class UiParticles;

// The capsule gauge of the victory screen: every win adds a step, three steps fill it, and a full gauge is
// stored as empty again (the capsule it earned is offered at once).
class FillBox : public engine::Cloneable<FillBox> {
  public:
    static constexpr float kFillSeconds = 1.f;
    static constexpr float kCountSeconds = 1.f;
    // Three steps of 0.33 sum to 0.99 in single precision: from here on the gauge counts as full.
    static constexpr float kFullThreshold = 0.99f;

    struct Links {
        engine::Ref<engine::Image> fillImage;
        engine::Ref<engine::Text> amountText;
        engine::Ref<UiParticles> shardsFx;
        engine::Ref<UiParticles> filledFx;
        engine::Ref<BrannicTools::Menus::Animations::AnimationPlayer> filledAnimation;
    };

    FillBox() = default;
    FillBox(const FillBox& other) : Cloneable(other) {}

    void SetLinks(Links links) { _links = std::move(links); }
    const Links& GetLinks() const { return _links; }

    // Raised when the fill animation ends, with the gauge it reached (1 when full).
    engine::Event<float> OnFillBoxUpdated;

    // Shows the saved gauge and prepares the shards count.
    void Init(int shards);
    // Adds a step: the gauge and the shards counter animate, and the new gauge is saved at once.
    void UpdateFillAmount(float amount);
    // The gauge a step leads to: the sum, or exactly 1 from kFullThreshold on.
    static float StepTarget(float current, float amount);

    float CurrentFillAmount() const { return _currentFillAmount; }
    int Shards() const { return _shards; }

    void OnDestroy() override;

  private:
    Links _links;
    int _shards = 0;
    float _currentFillAmount = 0.f;
    engine::TweenHandle _countTween, _fillTween;
};

}  // namespace Game::UI
