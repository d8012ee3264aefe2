/*
 * Drives one family's slot on the squad screen. The family's data stays in the inventory catalog
 * and is looked up on each use, while the slot keeps its own display and press state. Card and
 * info presses go out as events carrying the slot. An upgrade is applied and saved here first,
 * then announced, then played as effects, and further upgrade presses are ignored until the effect
 * ends or the slot is disabled.
 */
#include "screens/FamilySlot.h"

#include <algorithm>
#include <string>

#include "core/Haptics.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "progression/BlobXp.h"
#include "progression/InventoryBlobData.h"
#include "progression/InventoryCatalog.h"
#include "screens/BarFill.h"
#include "screens/BlobCard.h"
#include "screens/GroupFade.h"
#include "screens/SquadMenu.h"
#include "screens/UiParticles.h"

namespace Game::UI {
namespace {

using BrannicTools::Core::Haptics;

void SetActive(const engine::Ref<engine::Object>& object, bool active) {
    if (engine::Object* o = object.get()) o->setActive(active);
}

}  // namespace

// Null when there is no current catalog, so callers check the result before using it.
Game::InventoryBlobData* FamilySlot::InventoryBlobData() const {
    InventoryCatalog* catalog = InventoryCatalog::Current();
    return catalog ? catalog->Family(_family) : nullptr;
}

void FamilySlot::Awake() {
    Link();
}

void FamilySlot::OnEnable() {
    Link();
}

// Awake and OnEnable both end up here. Without the flag each handler would be added twice, and one
// press would raise its event twice.
void FamilySlot::Link() {
    if (_linked) return;
    _linked = true;
    if (BlobCard* card = _blobCard.get()) card->OnClick.add(lifetime(), [this] { OnCardClick(); });
    if (engine::Button* info = _infoButton.get())
        info->onClick.add(lifetime(), [this] { OnInfoClick.invoke(this); });
    if (engine::Button* upgrade = _upgradeButton.get())
        upgrade->onClick.add(lifetime(), [this] { OnFamilyUpgradeClick(); });
}

void FamilySlot::OnCardClick() {
    const Game::InventoryBlobData* asset = InventoryBlobData();
    // An equipped family is reported to the squad screen instead of being selected. Missing data
    // counts as not equipped, so the select event still goes out.
    if (asset && asset->IsEquipped) {
        Haptics::PlayHaptic(Haptics::HapticsType::Failure);
        if (SquadMenu* squad = SquadMenu::Instance()) squad->AlreadyEquipped();
        return;
    }
    OnSelectClick.invoke(this);
}

void FamilySlot::SetSelected(bool state) {
    SetActive(_selectionLayout, state);
    // The flag is written to the shared inventory data, where OnCardClick and the info screen's
    // equip button read it. Nothing is saved here.
    if (Game::InventoryBlobData* asset = InventoryBlobData()) asset->IsEquipped = state;
}

void FamilySlot::SetLocked(bool state) {
    _locked = state;
    if (BlobCard* card = _blobCard.get()) card->object().setActive(!state);
    // Unlocking turns on both the XP bar and the upgrade button. UpdateData then leaves one of
    // them showing, so it has to run after an unlock.
    SetActive(_xpBarGroup, !state);
    SetActive(_upgradeButtonGroup, !state);
    if (engine::Image* outline = _cardOutline.get()) outline->setAlpha(state ? 0.f : 1.f);
    // The info button only means something for a family the player owns.
    if (engine::Button* info = _infoButton.get()) info->object().setActive(!state);
}

void FamilySlot::UpdateData() {
    Game::InventoryBlobData* asset = InventoryBlobData();
    if (!asset) return;
    // Comes before the reads below, so the card, the XP figures and the upgrade state are all
    // taken after the save is opened.
    asset->OpenSave();
    if (BlobCard* card = _blobCard.get()) card->SetFamily(*asset);

    const int upgradable = asset->GetUpgradableXp();
    const int cost = asset->GetUpgradeCost();
    if (engine::Text* text = _xpProgressText.get()) {
        text->setText(std::to_string(upgradable) + "/" + std::to_string(cost));
        text->object().setActive(true);
    }
    BarFill::Animate(_xpProgressImage.get(), BarFill::Fraction(upgradable, cost), kBarFillDelay,
                     kBarFillSeconds);

    // The bar and the button trade places: exactly one of the two groups is switched on.
    const bool canUpgrade = asset->CanUpgrade();
    SetActive(_xpBarGroup, !canUpgrade);
    SetActive(_upgradeButtonGroup, canUpgrade);
}

void FamilySlot::OnFamilyUpgradeClick() {
    // Without this check a second press during the effect could buy another level whenever the
    // remaining XP allowed it.
    if (_upgrading) return;
    Game::InventoryBlobData* asset = InventoryBlobData();
    if (!asset || !asset->CanUpgrade()) return;  // the button shows only when the level is paid for
    _upgrading = true;
    // Upgrading and saving come before the event, so listeners already see the new level and the
    // result does not depend on the effect finishing.
    asset->Upgrade();
    asset->Save();
    OnUpgradeClick.invoke(this);

    if (UiParticles* fx = _upgradeFx.get()) {
        // Dropping the previous handler first keeps one EndUpgrade subscription per slot, and
        // subscribing before Play means the end of the effect cannot be missed.
        fx->OnLastParticleFinished.remove(_fxFinished);
        _fxFinished = fx->OnLastParticleFinished.add(lifetime(), [this] { EndUpgrade(); });
        fx->object().setActive(true);
        fx->Play();
    } else {
        // With no effect to report an end, the flag has to be cleared here or the button would
        // stay blocked until the slot is disabled.
        EndUpgrade();
    }
    PunchCard();
    // The level is read after Upgrade, so the floating text shows the gains of the level just
    // reached.
    FloatGains(asset->UpgradeLevel());
}

// Runs when the effect ends, when there is none, and on disable or destroy, so it may be called
// with no upgrade in progress.
void FamilySlot::EndUpgrade() {
    _upgrading = false;
    if (UiParticles* fx = _upgradeFx.get()) fx->OnLastParticleFinished.remove(_fxFinished);
    _fxFinished = {};
}

void FamilySlot::PunchCard() {
    BlobCard* card = _blobCard.get();
    if (!card) return;
    engine::TweenManager& tweens = engine().tweens();
    engine::Transform* t = &card->transform();
    // A punch cut off midway leaves the card at an in-between scale. Killing it and resetting to 1
    // gives each punch the same start; the kill finds it through the setTarget key below.
    tweens.killByTarget(t);
    t->setLocalScale(glm::vec3(1.f));
    const engine::Ref<BlobCard> target(card);
    tweens
        .punch([target] { return target ? target->transform().localScale() : glm::vec3(1.f); },
               [target](glm::vec3 scale) {
                   if (target) target->transform().setLocalScale(scale);
               },
               glm::vec3(kPunchScale), kPunchSeconds, kPunchVibrato, 1.f)
        .setUpdate(true)
        .setTarget(t)
        .link(card->lifetime());
}

void FamilySlot::FloatGains(int level) {
    // If the deltas for the level are 1 and 2, the label reads "Range +1" above "Power +2".
    if (engine::Text* text = _upgradeText.get())
        text->setText("Range +" + std::to_string(BlobXp::LevelToRangeDelta(level)) + "\nPower +" +
                      std::to_string(BlobXp::LevelToPowerDelta(level)));
    engine::TweenManager& tweens = engine().tweens();
    if (engine::CanvasGroup* group = _upgradeTextGroup.get()) {
        // The fade is keyed by the group and the growth by the rect, so restarting one does not
        // kill the other. Alpha goes back to 1 because the last fade ended at 0.
        tweens.killByTarget(group);
        group->setAlpha(1.f);
        GroupFade::To(*group, 0.f, kGainsFadeSeconds).setEase(engine::Ease::OutCubic).setTarget(group);
    }
    if (engine::RectTransform* rect = _upgradeTextRect.get()) {
        tweens.killByTarget(rect);
        // The last growth ended at kGainsGrowScale; without this reset the next one would start at
        // its own goal and show no movement.
        rect->transform().setLocalScale(glm::vec3(1.f));
        const engine::Ref<engine::RectTransform> target(rect);
        tweens
            .to([target] { return target ? target->transform().localScale() : glm::vec3(1.f); },
                [target](glm::vec3 scale) {
                    if (target) target->transform().setLocalScale(scale);
                },
                glm::vec3(kGainsGrowScale), kGainsGrowSeconds)
            .setEase(engine::Ease::OutCubic)
            .setUpdate(true)
            .setTarget(rect)
            .link(rect->lifetime());
    }
}

void FamilySlot::SetVisibility(bool state) {
    SetActive(_slotLayout, state);
}

void FamilySlot::ShowBadge() {
    SetActive(_newBadge, true);
    // The flag changes together with the badge, so _isNew matches what ShowBadge or HideBadge last
    // displayed.
    _isNew = true;
}

void FamilySlot::HideBadge() {
    SetActive(_newBadge, false);
    _isNew = false;
}

void FamilySlot::OnDisable() {
    // A slot hidden while its effect plays never hears the effect end (the particles die with the screen):
    // the next opening must take presses again.
    EndUpgrade();
}

void FamilySlot::OnDestroy() {
    EndUpgrade();
}

}  // namespace Game::UI
