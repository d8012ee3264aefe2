#pragma once
#include <array>
#include <optional>

#include "engine/core/Ref.h"
#include "engine/render/Color.h"
#include "game/data/BlobFamily.h"
#include "menus/MenuInstance.h"

namespace engine {
class Button;
class Image;
class Object;
class Text;
}  // namespace engine

namespace Game {
class InventoryBlobData;
}

namespace Game::UI {

class FamilyPreview;

// One family in detail, opened from its card's info button on the squad screen: a live preview of the
// family at play, its rarity, name and level, its range and power now and after the next upgrade, the XP
// towards that upgrade, and a button to put the family in the squad (grey and inert when it is already in).
class FamilyInfoMenu : public BrannicTools::Menus::MenuInstance<FamilyInfoMenu> {
  public:
    static constexpr const char* EQUIP = "Equip";
    static constexpr const char* EQUIPPED = "Equipped";
    static constexpr float kBarFillDelay = 0.2f;
    static constexpr float kBarFillSeconds = 0.5f;

    // Authored links.
    engine::Ref<engine::Object> _commonHeaderBadge;
    engine::Ref<engine::Object> _epicHeaderBadge;
    engine::Ref<engine::Object> _legendaryHeaderBadge;
    std::array<engine::Ref<engine::Object>, kBlobFamilyCount> _blobsHeader;
    engine::Ref<engine::Text> _nameText;
    engine::Ref<FamilyPreview> _preview;
    engine::Ref<engine::Text> _levelText;
    engine::Ref<engine::Text> _rangeValueText;
    engine::Ref<engine::Text> _rangeUpgradeValueText;
    engine::Ref<engine::Text> _powerValueText;
    engine::Ref<engine::Text> _powerUpgradeValueText;
    engine::Ref<engine::Image> _progressImage;
    engine::Ref<engine::Text> _progressText;
    engine::Ref<engine::Button> _equipButton;
    engine::Ref<engine::Text> _equipButtonText;
    // The button's face, greyed with its label while the family is equipped (may be unset).
    engine::Ref<engine::Image> _equipButtonFace;
    engine::Color _equipButtonColor = engine::Color::white();
    engine::Ref<engine::Button> _closeButton;

    void SetFamily(const InventoryBlobData& asset);
    void Equip();
    // The family shown; none before the first SetFamily.
    std::optional<BlobFamily> Family() const { return _family; }

    void OnEnable() override;

  protected:
    void OnShowStart() override;
    void OnHideEnd() override;

  private:
    void Link();

    std::optional<BlobFamily> _family;
    bool _linked = false;
};

}  // namespace Game::UI
