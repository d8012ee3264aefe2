/*
 * Checks the owner's money against the stat's price, both to draw the button and to accept a
 * press. Refresh updates the texts and the pressable state; it runs on enabling, when the owner
 * passes new money and when the stat reports a new level. A press goes through OnClick, which
 * tests the price, to Upgrade, which pays, tells the owner, raises the level and starts the
 * effects. Both subscriptions last from OnEnable to OnDisable.
 */
#include "progression/stats/IncrementalStatButton.h"

#include <cmath>
#include <limits>
#include <string>

#include "core/CoroutineService.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "progression/stats/IncrementalStat.h"

namespace BrannicTools::Ascendo {
namespace {

// The price as the screens show it: truncated toward zero; one that no int holds shows as the nearest end.
std::string WholeNumber(float value) {
    // fmin and fmax ignore a NaN operand, so without this line a NaN price would show as
    // 2147483520.
    if (std::isnan(value)) return "0";
    constexpr float kLimit = 2147483520.f;  // the largest float below 2^31
    const float clamped = std::fmax(-kLimit, std::fmin(kLimit, value));
    return std::to_string(static_cast<int>(clamped));
}

}  // namespace

// _isEnabled is left empty, so the copy's first Refresh sets up its own button and objects even if
// the source was already in that state.
IncrementalStatButton::IncrementalStatButton(const IncrementalStatButton& other)
    : engine::Cloneable<IncrementalStatButton>(other),
      stat(other.stat),
      levelIndexText(other.levelIndexText),
      costText(other.costText),
      activeWhenEnabled(other.activeWhenEnabled),
      activeWhenDisabled(other.activeWhenDisabled),
      upgradeEffectsToInstantiate(other.upgradeEffectsToInstantiate),
      upgradeEffectsToPlay(other.upgradeEffectsToPlay),
      _money(other._money) {}

engine::Button* IncrementalStatButton::TheButton() const {
    return object().getComponent<engine::Button>();
}

void IncrementalStatButton::OnEnable() {
    Refresh(_money);
    if (engine::Button* button = TheButton())
        _clickConnection = button->onClick.connect(lifetime(), [this] { OnClick(); });
    if (stat) {
        _levelConnection = stat->OnLevelUpdated.connect(lifetime(), [this](int) { Refresh(_money); });
    }
}

void IncrementalStatButton::OnDisable() {
    _clickConnection.release();
    _levelConnection.release();
}

void IncrementalStatButton::Refresh(float newMoney) {
    _money = newMoney;
    if (!stat) return;
    const float cost = stat->GetCostAtLevel(stat->Level());
    if (levelIndexText) levelIndexText->setText(std::to_string(stat->Level()));
    if (costText) costText->setText(WholeNumber(cost));

    const bool affordable = _money >= cost;
    // An empty _isEnabled equals neither true nor false, so the first call with a stat gets past
    // this line; later calls do so only when the answer flips.
    if (_isEnabled == affordable) return;
    _isEnabled = affordable;
    if (engine::Button* button = TheButton()) button->setInteractable(affordable);
    for (const auto& shown : activeWhenEnabled)
        if (shown) shown->setActive(affordable);
    for (const auto& shown : activeWhenDisabled)
        if (shown) shown->setActive(!affordable);
}

void IncrementalStatButton::OnClick() {
    if (!stat) return;
    const float cost = stat->Cost();
    if (cost <= _money) Upgrade(cost);
}

void IncrementalStatButton::Upgrade(float cost) {
    // Paid before the level rises, so a Refresh caused by the new level sees what is left: with
    // 100 money, a price of 30 and a next price of 80, it compares 70 with 80 and disables the
    // button.
    _money -= cost;
    // Raised before SetLevel, while Cost() still belongs to the level being left.
    OnUpgrade(stat->Cost());
    stat->SetLevel(stat->Level() + 1);

    engine::Object* parent = object().parent();
    for (const auto& effect : upgradeEffectsToInstantiate) {
        if (!effect) continue;
        engine::Object* copy = engine().instantiate(effect->object(), parent);
        copy->transform().setPosition(object().transform().position());
        copy->transform().setRotation(glm::quat(1.f, 0.f, 0.f, 0.f));
        const float duration = effect->settings().duration;
        // The copy may be destroyed before the delay ends; the Ref can be tested then, where a raw
        // pointer would dangle.
        engine::Ref<engine::Object> copyRef(copy);
        Core::CoroutineService::Delay(duration, [copyRef] {
            if (copyRef) copyRef->destroy();
        });
    }
    for (const auto& effect : upgradeEffectsToPlay)
        if (effect) effect->play();
}

}  // namespace BrannicTools::Ascendo
