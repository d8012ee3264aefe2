/*
 * Shows a family's art and level, and forwards button clicks to the card's own event. SetFamily
 * skips any link that is not set.
 */
#include "screens/BlobCard.h"

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/InventoryBlobData.h"

namespace Game::UI {

void BlobCard::Awake() {
    Link();
}

void BlobCard::OnEnable() {
    Link();
}

void BlobCard::Link() {
    engine::Button* button = _button.get();
    // Awake and OnEnable both come here; the flag keeps one tap from raising OnClick twice. With
    // no button yet it stays false, so a later enable tries again.
    if (_linked || !button) return;
    _linked = true;
    button->onClick.add(lifetime(), [this] { OnClick.invoke(); });
}

void BlobCard::SetFamily(const InventoryBlobData& asset) {
    if (engine::Image* background = _backgroundImage.get()) background->setSprite(asset.BackgroundSprite());
    if (engine::Image* blob = _blobImage.get()) blob->setSprite(asset.BlobSprite());
    if (engine::Text* level = _levelText.get()) level->setText("LV" + std::to_string(asset.UpgradeLevel()));
}

}  // namespace Game::UI
