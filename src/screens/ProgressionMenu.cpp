/*
 * Drives the in-level HUD. A hit comes in through PlayParticleAndProgress(): shards or a particle
 * burst fly, the pre-fill bar and its marker move at once, the front bar follows when the pre-fill
 * is done, and the counter starts after a delay. The fill passed around is the part of the enemy
 * that is left, so the shards won are (1 - fill) of _maxShards, which has to be set before the
 * first hit. Each animated part has its own tween handle, killed before a new run so that two runs
 * do not write the same value.
 */
#include "screens/ProgressionMenu.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "camera/CameraManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/ArtCatalog.h"
#include "game/pools/UiParticleEmitter.h"
#include "game/pools/UiParticlePooler.h"
#include "menus/animations/AnimationPlayer.h"
#include "menus/feedback/UiFeedback.h"
#include "screens/MenuSettings.h"
#include "screens/UIExtension.h"
#include "screens/UiParticles.h"

namespace Game::UI {
namespace {

// Uses the engine's main camera when there is no manager or the manager has no camera; the result
// can still be null, which PlayParticle() checks.
engine::Camera* MainCamera(engine::Engine& engine) {
    if (auto* manager = BrannicTools::CameraManager::CameraManager::Instance())
        if (engine::Camera* camera = manager->Camera()) return camera;
    return engine::Camera::main(engine);
}

// A fill tween on the screens' clock, stopped with the screen.
engine::TweenHandle TweenFill(engine::Engine& engine, engine::Image* image, float fill, float seconds,
                              engine::Lifetime owner) {
    const engine::Ref<engine::Image> target(image);
    return engine.tweens()
        .to([target] { return target ? target->fillAmount() : 0.f; },
            [target](float v) {
                if (target) target->setFillAmount(v);
            },
            fill, seconds)
        .setEase(engine::Ease::InOutCubic)
        .setUpdate(true)
        .link(std::move(owner));
}

}  // namespace

void ProgressionMenu::OnEnable() {
    Menu::OnEnable();
    MeasureBar();
}

void ProgressionMenu::OnDestroy() {
    for (engine::TweenHandle* tween :
         {&_shardsTextTween, &_fillTween, &_preFillTween, &_fxPosTween, &_goalTween})
        tween->kill();
}

void ProgressionMenu::MeasureBar() {
    engine::Image* fill = _links.progressionFill.get();
    engine::RectTransform* bar = fill ? fill->rectTransform()->parentRect() : nullptr;
    if (!bar) return;
    // The size is read on the next line, so the layout has to be brought up to date first.
    bar->applyLayoutChain();
    // A bar 300 wide gives 290, which puts the marker at x = 145 for a fill of 0.5.
    _progressionFillSizeDeltaX = bar->size().x - kBarInset;
}

void ProgressionMenu::SetLevel(int level) {
    if (engine::Text* text = _links.level.get()) text->setText("Mission " + std::to_string(level));
}

void ProgressionMenu::SetSquad(std::span<const Game::BlobFamily> families) {
    // With an empty squad the icon keeps its sprite, as there is no first family to take it from.
    if (engine::Image* icon = _links.blobIcon.get(); icon && !families.empty())
        icon->setSprite(Game::ArtCatalog::BlobBody(families.front(), kMinBlobLevel));
}

void ProgressionMenu::SetBlobCount(int count) {
    if (engine::Text* text = _links.blobCount.get()) text->setText(std::to_string(count));
}

void ProgressionMenu::ShowWarning() {
    if (engine::Object* warning = _links.warning.get()) warning->setActive(true);
}

void ProgressionMenu::SetProgressionFill(float fill) {
    _fillTween.kill();
    if (engine::Image* image = _links.progressionFill.get())
        _fillTween = TweenFill(engine(), image, fill, kBarSeconds, lifetime());
}

void ProgressionMenu::SetProgressionPreFill(float fill, std::function<void()> onFinished) {
    _preFillTween.kill();
    if (engine::Image* image = _links.progressionPreFill.get()) {
        _preFillTween = TweenFill(engine(), image, fill, kBarSeconds, lifetime());
        if (onFinished) _preFillTween.onComplete(std::move(onFinished));
    } else if (onFinished) {
        // Without a pre-fill image the callback runs at once; the front bar is chained to it and
        // would otherwise never move.
        onFinished();
    }
    _fxPosTween.kill();
    if (engine::RectTransform* marker = _links.prefillFxPos.get()) {
        // Zero or less means that no usable width has been measured yet, so it is tried again
        // before the marker's goal is computed from it.
        if (_progressionFillSizeDeltaX <= 0.f) MeasureBar();
        const engine::Ref<engine::RectTransform> target(marker);
        // Duration and ease match the pre-fill tween, which keeps the marker on the bar's moving
        // edge. Only x is animated; y is read back at every step.
        _fxPosTween = engine()
                          .tweens()
                          .to([target] { return target ? target->anchoredPosition().x : 0.f; },
                              [target](float x) {
                                  if (target) target->setAnchoredPosition({x, target->anchoredPosition().y});
                              },
                              _progressionFillSizeDeltaX * fill, kBarSeconds)
                          .setEase(engine::Ease::InOutCubic)
                          .setUpdate(true)
                          .link(lifetime());
    }
}

void ProgressionMenu::PlayParticle(glm::vec2 worldPosition) {
    Game::UiParticlePooler* pooler = _links.uiParticlePooler.get();
    engine::Canvas* canvas = _links.canvas.get();
    engine::Camera* camera = MainCamera(engine());
    if (!pooler || !canvas || !camera) return;
    Game::UiParticleEmitter* emitter = pooler->GetPooledUiParticle();
    if (!emitter) return;
    engine::Object& fx = emitter->object();
    // Position before activation and target before Play(), so that the burst starts at the hit and
    // already knows where to fly.
    fx.transform().setPosition(UIExtension::WorldToUiSpace(*camera, *canvas, glm::vec3(worldPosition, 0.f)));
    fx.setActive(true);
    if (auto* particles = fx.getComponent<UiParticles>()) {
        particles->SetTarget(emitter->Attractor());
        particles->Play();
    }
}

bool ProgressionMenu::PlayShardsCollect(glm::vec2 worldPosition, float fill) {
    using BrannicTools::Menus::Animations::UiFeedback;
    UiFeedback* layer = UiFeedback::Instance();
    engine::RectTransform* target = _links.shardsTarget.get();
    if (!layer || !target || !_links.shardsCollect) return false;
    // The cast drops the fraction: with 10 shards at most and a fill of 0.75, 2.5 becomes 2.
    const int won = static_cast<int>((1.f - fill) * static_cast<float>(_maxShards));
    // Counted against _shardsFlown and not _wonShards, which changes only kShardsDelay after the
    // hit: a second hit in that gap would send the same shards again. With 25 won and 10 already
    // flown, 15 fly.
    const int flying = won - _shardsFlown;
    // The total never drops within a level, so a later call with a larger fill does not cause
    // shards to be sent twice.
    _shardsFlown = std::max(_shardsFlown, won);
    // Nothing new to send still counts as handled; false would make PlayParticleAndProgress() play
    // the particle burst instead.
    if (flying <= 0) return true;
    layer->Collect.PlayFromWorld(static_cast<float>(flying), glm::vec3(worldPosition, 0.f), target,
                                 _links.shardsCollect, {}, {}, {}, MainCamera(engine()));
    return true;
}

void ProgressionMenu::PlayParticleAndProgress(glm::vec2 worldPosition, float fill) {
    if (!PlayShardsCollect(worldPosition, fill)) PlayParticle(worldPosition);
    const engine::Ref<ProgressionMenu> self(this);
    engine()
        .tweens()
        .delayedCall(kShardsDelay,
                     [self, fill] {
                         if (!self) return;
                         // Runs until the counting tween started by ShardsTextUpdate() completes
                         // and stops it.
                         if (auto* bump = self->_links.shadesBumpAnimationPlayer.get()) bump->Play();
                         self->ShardsTextUpdate(fill);
                     })
        .setUpdate(true)
        .link(lifetime());
    // Outside the delayed call, so the bar does not wait for the shards. Counted from the hit, the
    // pre-fill moves from 0 to 0.5 s, the front bar from 0.5 to 1 s and the counter from 0.9 to
    // 1.9 s.
    SetProgressionPreFill(fill, [self, fill] {
        if (self) self->SetProgressionFill(fill);
    });
}

void ProgressionMenu::ShardsTextUpdate(float fill) {
    // The count starts from the previous total, not from the number on display. _wonShards takes
    // its new value at once, so GetWonShards() is ahead of the text while the digits still run.
    const int last = _wonShards;
    _wonShards = static_cast<int>((1.f - fill) * static_cast<float>(_maxShards));
    _shardsTextTween.kill();
    const engine::Ref<engine::Text> text(_links.shardsCount.get());
    const engine::Ref<BrannicTools::Menus::Animations::AnimationPlayer> bump(
        _links.shadesBumpAnimationPlayer.get());
    const int target = _wonShards;
    _shardsTextTween = engine()
                           .tweens()
                           .value(static_cast<float>(last), static_cast<float>(target), kShardsCountSeconds,
                                  [text](float v) {
                                      if (text) text->setText(std::to_string(std::lround(v)));
                                  })
                           .setEase(engine::Ease::Linear)
                           .setUpdate(true)
                           .onComplete([text, bump, target] {
                               // Writes the whole total itself, so the final text does not depend
                               // on how the last step was rounded.
                               if (text) text->setText(std::to_string(target));
                               if (bump) bump->Stop();
                           })
                           .link(lifetime());
}

void ProgressionMenu::ShowGoal() {
    engine::RectTransform* goal = _links.goalText.get();
    if (!goal) return;
    // The banner waits 1 s, grows for 0.5 s, holds for 2 s and shrinks for 0.5 s, so it is gone 4
    // s after the call. It grows from whatever scale it has, which OnShowStart() sets to zero.
    _goalTween.kill();
    // The getter and setter below use this raw pointer, so both tweens are linked to a Ref on the
    // goal and end when it goes.
    engine::Transform* target = &goal->transform();
    const engine::Ref<engine::RectTransform> alive(goal);
    auto get = [target] { return target->localScale(); };
    auto set = [target](glm::vec3 s) { target->setLocalScale(s); };
    const engine::Ref<ProgressionMenu> self(this);
    _goalTween = engine()
                     .tweens()
                     .to(get, set, glm::vec3(1.f), kGoalScaleSeconds)
                     .setDelay(kGoalDelay)
                     .setEase(engine::Ease::OutBack)
                     .setUpdate(true)
                     .link([alive] { return static_cast<bool>(alive); })
                     .onComplete([self, get, set, alive] {
                         engine::Log::info("Goal Text Complete");
                         if (!self) return;
                         // The shrinking tween is made only when the growing one completes, and
                         // takes over the same handle so that OnDestroy() or another ShowGoal()
                         // can stop it during the hold.
                         self->_goalTween = self->engine()
                                                .tweens()
                                                .to(get, set, glm::vec3(0.f), kGoalScaleSeconds)
                                                .setDelay(kGoalHoldSeconds)
                                                .setEase(engine::Ease::InBack)
                                                .setUpdate(true)
                                                .link([alive] { return static_cast<bool>(alive); });
                     });
}

void ProgressionMenu::OnShowStart() {
    Menu::OnShowStart();
    if (MenuSettings* settings = MenuSettings::Instance()) settings->SetGameplayVersion();
    if (engine::RectTransform* goal = _links.goalText.get()) goal->transform().setLocalScale(glm::vec3(0.f));
    // ShowWarning() only switches the warning on; it is switched off here, at the next show.
    if (engine::Object* warning = _links.warning.get()) warning->setActive(false);
    if (engine::Text* shards = _links.shardsCount.get()) shards->setText("0");
    // Both totals restart together. If _shardsFlown stayed at 40 from the last level, no shards
    // would fly in this one until more than 40 were won.
    _wonShards = 0;
    _shardsFlown = 0;
}

}  // namespace Game::UI
