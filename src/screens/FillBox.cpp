/*
 * Advances a gauge whose amount is kept in the player's save. Init loads that amount and the shard
 * count, so it has to run before UpdateFillAmount, which animates both and stores the new amount
 * without waiting for the animation. Listeners of OnFillBoxUpdated hear the result when the fill
 * ends.
 */
#include "screens/FillBox.h"

#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menus/animations/AnimationPlayer.h"
#include "save/PlayerSave.h"
#include "save/SaveMaster.h"
#include "screens/UiParticles.h"

namespace Game::UI {
namespace {

using BrannicTools::Core::Save::PlayerSave;

PlayerSave* Save() {
    return BrannicTools::Core::Save::SaveMaster::GetSave<PlayerSave>();
}

}  // namespace

// 0.33 + 0.33 stays 0.66, while 0.66 + 0.33 becomes exactly 1 and 1.2 is cut to 1. The exact 1
// matters: the filled effects test for it, and the remainder stored in the save is then 0.
float FillBox::StepTarget(float current, float amount) {
    const float sum = current + amount;
    return sum >= kFullThreshold ? 1.f : sum;
}

void FillBox::OnDestroy() {
    _countTween.kill();
    _fillTween.kill();
}

void FillBox::Init(int shards) {
    _shards = shards;
    const PlayerSave* save = Save();
    // Without a save the gauge starts empty.
    _currentFillAmount = save ? save->CapsuleFillBoxAmount : 0.f;
    if (engine::Text* text = _links.amountText.get()) text->setText("0");
    if (engine::Image* image = _links.fillImage.get()) image->setFillAmount(_currentFillAmount);
    if (UiParticles* fx = _links.filledFx.get()) fx->Stop();
    if (auto* animation = _links.filledAnimation.get()) animation->Stop();
}

void FillBox::UpdateFillAmount(float amount) {
    if (UiParticles* fx = _links.shardsFx.get()) fx->Play();
    const float target = StepTarget(_currentFillAmount, amount);

    const engine::Ref<engine::Text> text(_links.amountText.get());
    const int shards = _shards;
    _countTween.kill();
    _countTween = engine()
                      .tweens()
                      .value(0.f, 1.f, kCountSeconds,
                             [text, shards](float t) {
                                 // Halves go to the even neighbour, as the counter's rounding always has.
                                 const auto shown = std::nearbyint(static_cast<float>(shards) * t);
                                 // With 5 shards, t = 0.5 gives 2.5, which shows as 2.
                                 if (text) text->setText(std::to_string(static_cast<long>(shown)));
                             })
                      .setUpdate(true)
                      .link(lifetime());

    const engine::Ref<engine::Image> image(_links.fillImage.get());
    const engine::Ref<FillBox> self(this);
    _fillTween.kill();
    // Starts from the old amount, so it must be created before _currentFillAmount is overwritten
    // below.
    _fillTween = engine()
                     .tweens()
                     .value(_currentFillAmount, target, kFillSeconds,
                            [image](float v) {
                                if (image) image->setFillAmount(v);
                            })
                     .setEase(engine::Ease::OutExpo)
                     .setUpdate(true)
                     .onComplete([self, target] {
                         if (!self) return;
                         if (target >= 1.f) {
                             if (UiParticles* fx = self->_links.filledFx.get()) fx->Play();
                             if (auto* animation = self->_links.filledAnimation.get()) animation->Play();
                         }
                         // Passes the gauge as reached, so a full one reports 1 even though the
                         // save already holds 0.
                         self->OnFillBoxUpdated.invoke(target);
                     })
                     .link(lifetime());

    // Saved before the animation ends: a gauge filled is stored empty, its capsule being offered now.
    _currentFillAmount = target;
    if (PlayerSave* save = Save()) {
        // 0.66 is stored as it is and 1 becomes 0; _currentFillAmount itself stays at 1 until Init
        // reads the save again.
        save->CapsuleFillBoxAmount = std::fmod(target, 1.f);
        static_cast<void>(save->Save());
    }
}

}  // namespace Game::UI
