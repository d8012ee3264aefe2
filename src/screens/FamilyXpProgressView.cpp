/*
 * Keeps two XP values, the total a reward leads to, which is set at once, and the shown number,
 * which catches up later. Init sets the starting point and hides the groups, UpdateProgress adds a
 * reward and picks the group that fades in, and ShowSummary reports what was added since Init.
 * Each animation has its own handle, killed before a new one takes its place, so an old tween
 * doesn't go on driving a value that a newer one has taken over.
 */
#include "screens/FamilyXpProgressView.h"

#include <algorithm>
#include <string>

#include "engine/core/Engine.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/GroupFade.h"

namespace Game::UI {
namespace {

void SetAlpha(const engine::Ref<engine::CanvasGroup>& group, float alpha) {
    if (group) group->setAlpha(alpha);
}

}  // namespace

void FamilyXpProgressView::OnDestroy() {
    StopTweens();
}

void FamilyXpProgressView::StopTweens() {
    for (engine::TweenHandle* tween :
         {&_progressionFade, &_levelUpFade, &_textFade, &_summaryFade, &_countDelay, &_count})
        tween->kill();
}

void FamilyXpProgressView::Init(int xp, int xpToNextLevel) {
    StopTweens();
    _currentXp = xp;
    // A level never asks for nothing; a corrupted record must not divide by zero.
    _currentXpToNextLevel = std::max(1, xpToNextLevel);
    _addedXp = 0;
    // Needs the divisor set above, and also sets _shownXp, where the first count starts.
    ShowValue(static_cast<float>(xp));
    Hide();
}

void FamilyXpProgressView::Hide() {
    StopTweens();
    for (const auto* group :
         {&_links.progressionGroup, &_links.levelUpGroup, &_links.textGroup, &_links.summaryGroup})
        SetAlpha(*group, 0.f);
}

void FamilyXpProgressView::UpdateProgress(int xp) {
    _addedXp += xp;
    const int target = _currentXp + xp;
    // The next reward builds on this one even while this one still counts.
    _currentXp = target;
    // At 30 of 100, a reward of 50 leads to 80 and shows the bar; 20 more leads to 100, which
    // already counts as a level-up.
    if (target < _currentXpToNextLevel) {
        // Killed before the alpha is cleared, or a fade still running would raise it again.
        _levelUpFade.kill();
        SetAlpha(_links.levelUpGroup, 0.f);
        FadeIn(_links.progressionGroup, _progressionFade);
    } else {
        _progressionFade.kill();
        SetAlpha(_links.progressionGroup, 0.f);
        FadeIn(_links.levelUpGroup, _levelUpFade);
    }
    FadeIn(_links.textGroup, _textFade);

    const engine::Ref<FamilyXpProgressView> self(this);
    // A second reward within the pause replaces the first one's count; nothing is lost, as its
    // target already includes the first reward.
    _countDelay.kill();
    _countDelay = engine()
                      .tweens()
                      .delayedCall(kCountDelay,
                                   [self, target] {
                                       if (!self) return;
                                       self->_count.kill();
                                       // Starts from the value shown when the pause ends, since an
                                       // earlier count may have moved it meanwhile.
                                       self->_count = self->engine()
                                                          .tweens()
                                                          .value(self->_shownXp, static_cast<float>(target),
                                                                 kCountSeconds,
                                                                 [self](float value) {
                                                                     if (self) self->ShowValue(value);
                                                                 })
                                                          .setUpdate(true)
                                                          .link(self->lifetime());
                                   })
                      .setUpdate(true)
                      .link(lifetime());
}

void FamilyXpProgressView::ShowSummary() {
    if (engine::Text* text = _links.summaryText.get()) text->setText("+" + std::to_string(_addedXp));
    FadeIn(_links.summaryGroup, _summaryFade);
}

void FamilyXpProgressView::ShowValue(float xp) {
    _shownXp = xp;
    // Clamped for the image only: 120 of 100 fills the bar while the text reads 120/100.
    if (engine::Image* image = _links.progressImage.get())
        image->setFillAmount(std::clamp(xp / static_cast<float>(_currentXpToNextLevel), 0.f, 1.f));
    if (engine::Text* text = _links.xpText.get())
        text->setText(std::to_string(static_cast<int>(xp)) + "/" + std::to_string(_currentXpToNextLevel));
}

void FamilyXpProgressView::FadeIn(const engine::Ref<engine::CanvasGroup>& group,
                                  engine::TweenHandle& tween) const {
    tween.kill();
    if (engine::CanvasGroup* target = group.get()) tween = GroupFade::To(*target, 1.f, kFadeSeconds);
}

}  // namespace Game::UI
