/*
 * Fills the detail screen from one family's inventory data and handles its buttons. SetFamily
 * copies the data into the widgets and keeps the family's id; Equip uses that id to look the entry
 * up again in the current catalog, hands it to the squad screen and hides. The preview plays from
 * the start of showing to the end of hiding.
 */
#include "screens/FamilyInfoMenu.h"

#include <algorithm>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/InventoryBlobData.h"
#include "progression/InventoryCatalog.h"
#include "screens/BarFill.h"
#include "screens/FamilyPreview.h"
#include "screens/SquadMenu.h"

namespace Game::UI {
namespace {

constexpr engine::Color kEquippedGrey{0.5f, 0.5f, 0.5f, 1.f};
// A face that no longer invites a press, under the grey label.
constexpr engine::Color kEquippedFace{0.28f, 0.26f, 0.4f, 1.f};

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (engine::Text* t = text.get()) t->setText(value);
}

void SetActive(const engine::Ref<engine::Object>& object, bool active) {
    if (engine::Object* o = object.get()) o->setActive(active);
}

}  // namespace

void FamilyInfoMenu::OnEnable() {
    Menu::OnEnable();
    Link();
}

// Both OnEnable and OnShowStart call this, whichever comes first. The flag keeps the handlers from
// being added again, which would make one press run Equip or Hide twice.
void FamilyInfoMenu::Link() {
    if (_linked) return;
    _linked = true;
    if (engine::Button* equip = _equipButton.get()) equip->onClick.add(lifetime(), [this] { Equip(); });
    if (engine::Button* close = _closeButton.get()) close->onClick.add(lifetime(), [this] { Hide(); });
}

void FamilyInfoMenu::SetFamily(const InventoryBlobData& asset) {
    _family = asset.Id();
    const auto index = static_cast<std::size_t>(asset.Id());
    // The family's id is also the index into _blobsHeader, so the headers must be linked in the
    // order of the BlobFamily values. Setting each one also hides the header of the family shown
    // before.
    for (std::size_t k = 0; k < _blobsHeader.size(); ++k) SetActive(_blobsHeader[k], k == index);
    if (FamilyPreview* preview = _preview.get()) preview->SetFamily(asset.Id());
    SetActive(_commonHeaderBadge, asset.Rarity() == Rarity::Classical);
    SetActive(_epicHeaderBadge, asset.Rarity() == Rarity::Epic);
    SetActive(_legendaryHeaderBadge, asset.Rarity() == Rarity::Legendary);
    SetText(_nameText, asset.Name());
    SetText(_levelText, "Level " + std::to_string(asset.UpgradeLevel()));
    SetText(_rangeValueText, std::to_string(asset.CurrentRange()));
    SetText(_rangeUpgradeValueText, std::to_string(asset.NextRange()));
    SetText(_powerValueText, std::to_string(asset.CurrentPower()));
    SetText(_powerUpgradeValueText, std::to_string(asset.NextPower()));
    const int upgradable = asset.GetUpgradableXp();
    const int cost = asset.GetUpgradeCost();
    // With 30 XP and a cost of 50 the text reads "30/50"; the bar takes its fraction from the same
    // two values, so the two agree.
    SetText(_progressText, std::to_string(upgradable) + "/" + std::to_string(cost));
    BarFill::Animate(_progressImage.get(), BarFill::Fraction(upgradable, cost), kBarFillDelay,
                     kBarFillSeconds);

    // Label, colours and interactivity follow this one reading until SetFamily runs again.
    const bool equipped = asset.IsEquipped;
    SetText(_equipButtonText, equipped ? EQUIPPED : EQUIP);
    if (engine::Text* text = _equipButtonText.get())
        text->setColor(equipped ? kEquippedGrey : engine::Color::white());
    if (engine::Button* equip = _equipButton.get()) equip->setInteractable(!equipped);
    // Both branches set a colour because the button is reused: a free family shown after an
    // equipped one needs the authored colour back.
    if (engine::Image* face = _equipButtonFace.get())
        face->setColor(equipped ? kEquippedFace : _equipButtonColor);
}

void FamilyInfoMenu::Equip() {
    InventoryCatalog* catalog = InventoryCatalog::Current();
    // Null without a catalog or before the first SetFamily; the screen then just closes.
    const InventoryBlobData* asset = catalog && _family ? catalog->Family(*_family) : nullptr;
    if (asset)
        if (SquadMenu* squad = SquadMenu::Instance()) squad->EquipFamily(*asset);
    Hide();
}

void FamilyInfoMenu::OnShowStart() {
    Menu::OnShowStart();
    Link();
    // The preview's Play does nothing until it has a family, so SetFamily has to come before
    // showing.
    if (FamilyPreview* preview = _preview.get()) preview->Play();
}

void FamilyInfoMenu::OnHideEnd() {
    Menu::OnHideEnd();
    // The preview draws a small scene every frame; nothing of it runs while the screen is away.
    if (FamilyPreview* preview = _preview.get()) preview->Stop();
}

}  // namespace Game::UI
