#pragma once
#include <functional>
#include <glm/vec2.hpp>
#include <span>

#include "engine/core/Ref.h"
#include "engine/tween/TweenHandle.h"
#include "game/data/BlobFamily.h"
#include "menus/MenuInstance.h"
#include "menus/feedback/UiCollectData.h"

namespace engine {
class Canvas;
class Image;
class Object;
class RectTransform;
class Text;
}  // namespace engine

namespace Game {
class UiParticlePooler;
}

namespace BrannicTools::Menus::Animations {
class AnimationPlayer;
}

namespace Game::UI {

// The in-level HUD: the mission, the blobs left, a two-layer bar of how much of the enemy is left (the
// leading layer moves first, the front layer follows), a shards counter that grows as the enemy is carved, a
// warning when blobs run low and a short goal banner.
class ProgressionMenu : public BrannicTools::Menus::MenuInstance<ProgressionMenu> {
  public:
    static constexpr float kBarSeconds = 0.5f;
    static constexpr float kShardsDelay = 0.9f;
    static constexpr float kShardsCountSeconds = 1.f;
    static constexpr float kGoalDelay = 1.f;
    static constexpr float kGoalScaleSeconds = 0.5f;
    static constexpr float kGoalHoldSeconds = 2.f;
    // The marker riding the leading edge stops short of the bar's rounded end.
    static constexpr float kBarInset = 10.f;

    // Authored links.
    struct Links {
        engine::Ref<Game::UiParticlePooler> uiParticlePooler;
        engine::Ref<engine::Canvas> canvas;
        engine::Ref<engine::Text> level;
        engine::Ref<engine::Text> blobCount;
        // The blob beside the count: one of the squad's own.
        engine::Ref<engine::Image> blobIcon;
        engine::Ref<engine::Text> shardsCount;
        engine::Ref<engine::Image> progressionFill;
        engine::Ref<engine::Image> progressionPreFill;
        engine::Ref<engine::RectTransform> prefillFxPos;
        // The goal banner: scaled as a whole, its text with it.
        engine::Ref<engine::RectTransform> goalText;
        engine::Ref<engine::Object> warning;
        engine::Ref<BrannicTools::Menus::Animations::AnimationPlayer> shadesBumpAnimationPlayer;
        // The shards a carve wins fly from the crater to here on the feedback layer, timed to land while the
        // counter counts (without the layer, the burst of the particle pool flies instead).
        engine::Ref<engine::RectTransform> shardsTarget;
        BrannicTools::Menus::Animations::UiCollectDataPtr shardsCollect;
    };
    void SetLinks(Links links) { _links = std::move(links); }
    const Links& GetLinks() const { return _links; }

    void SetLevel(int level);
    void SetBlobCount(int count);
    // The blob counter shows a blob of the squad's first family.
    void SetSquad(std::span<const Game::BlobFamily> families);
    void ShowWarning();
    void SetProgressionFill(float fill);
    void SetProgressionPreFill(float fill, std::function<void()> onFinished);
    // A hit that left `fill` of the enemy (1 untouched, 0 destroyed) at a world point: shards fly from there,
    // the bar follows at once and the counter 0.9 s later.
    void PlayParticleAndProgress(glm::vec2 worldPosition, float fill);
    void PlayParticle(glm::vec2 worldPosition);
    // The shards won since the last carve, flying from the crater into the counter; false when the feedback
    // layer cannot show them.
    bool PlayShardsCollect(glm::vec2 worldPosition, float fill);
    void ShardsTextUpdate(float fill);
    void SetMaxShards(int max) { _maxShards = max; }
    void SetWonShardsMax() { _wonShards = _maxShards; }
    int GetWonShards() const { return _wonShards; }
    int MaxShards() const { return _maxShards; }
    void ShowGoal();

    void OnEnable() override;
    void OnDestroy() override;

  protected:
    void OnShowStart() override;

  private:
    void MeasureBar();

    Links _links;
    float _progressionFillSizeDeltaX = 0.f;
    int _maxShards = 0;
    int _wonShards = 0;
    int _shardsFlown = 0;  // shards sent flying so far this level
    engine::TweenHandle _shardsTextTween;
    engine::TweenHandle _fillTween, _preFillTween, _fxPosTween, _goalTween;
};

}  // namespace Game::UI
