#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class CanvasGroup;
class Image;
class Text;
}  // namespace engine

namespace Game::UI {

// The XP bar of one rewarded family on the capsule screen. It starts at the family's XP within its level;
// each reward fades in the bar (or the level-up group, when the reward pays for the next level) and counts
// the XP up; the summary shows all that was added. Everything runs on the unscaled clock.
class FamilyXpProgressView : public engine::Cloneable<FamilyXpProgressView> {
  public:
    static constexpr float kFadeSeconds = 0.5f;
    static constexpr float kCountDelay = 0.5f;
    static constexpr float kCountSeconds = 0.5f;

    struct Links {
        engine::Ref<engine::CanvasGroup> progressionGroup;
        engine::Ref<engine::CanvasGroup> levelUpGroup;
        engine::Ref<engine::CanvasGroup> textGroup;
        engine::Ref<engine::CanvasGroup> summaryGroup;
        engine::Ref<engine::Image> progressImage;
        engine::Ref<engine::Text> xpText;
        engine::Ref<engine::Text> summaryText;
    };

    FamilyXpProgressView() = default;
    FamilyXpProgressView(const FamilyXpProgressView& other) : Cloneable(other) {}

    void SetLinks(Links links) { _links = std::move(links); }
    const Links& GetLinks() const { return _links; }

    // xp: the XP earned within the current level; xpToNextLevel: what the level asks for. Nothing shows.
    void Init(int xp, int xpToNextLevel);
    // A reward of xp: the matching group and the text fade in, and after a pause the count runs up.
    void UpdateProgress(int xp);
    // Every group transparent at once.
    void Hide();
    // "+{added}" fades in.
    void ShowSummary();

    // The XP the view ends on once its counts have run, and the XP its rewards added.
    int CurrentXp() const { return _currentXp; }
    int CurrentXpToNextLevel() const { return _currentXpToNextLevel; }
    int AddedXp() const { return _addedXp; }

    void OnDestroy() override;

  private:
    void StopTweens();
    void ShowValue(float xp);
    void FadeIn(const engine::Ref<engine::CanvasGroup>& group, engine::TweenHandle& tween) const;

    Links _links;
    int _currentXp = 0;
    int _currentXpToNextLevel = 1;
    int _addedXp = 0;
    // What the count shows now: a reward arriving while the last one still counts goes on from here.
    float _shownXp = 0.f;
    engine::TweenHandle _progressionFade, _levelUpFade, _textFade, _summaryFade, _countDelay, _count;
};

}  // namespace Game::UI
