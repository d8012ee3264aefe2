#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/data/BlobFamily.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class Object;
class RectTransform;
class Text;
}  // namespace engine

namespace Game {
class InventoryBlobData;
}

namespace Game::UI {

class BlobCard;
class UiParticles;

// One family's card on the squad screen: locked (no card) until the family is owned, then its card with its
// level, a bar of the XP earned towards the next upgrade or, once that is paid for, the upgrade button, an
// info button, a marker while the family is in the squad and a badge while it is new. Pressing upgrade
// raises the family's level by one and floats the gains over the card; the next press is taken only once the
// upgrade's effect has played, so one press is one level.
class FamilySlot : public engine::Component {
  public:
    // The XP bar fills this long after a refresh, so the eye is on it when it moves.
    static constexpr float kBarFillDelay = 0.5f;
    static constexpr float kBarFillSeconds = 0.5f;
    static constexpr float kPunchScale = 0.15f;
    static constexpr float kPunchSeconds = 0.5f;
    static constexpr int kPunchVibrato = 20;
    static constexpr float kGainsGrowScale = 1.5f;
    static constexpr float kGainsGrowSeconds = 1.f;
    static constexpr float kGainsFadeSeconds = 2.f;

    // Authored links.
    BlobFamily _family = BlobFamily::Fire;
    engine::Ref<BlobCard> _blobCard;
    engine::Ref<engine::Image> _cardOutline;
    engine::Ref<engine::Object> _slotLayout;
    engine::Ref<engine::Object> _selectionLayout;
    engine::Ref<engine::Text> _xpProgressText;
    engine::Ref<engine::Image> _xpProgressImage;
    engine::Ref<engine::Object> _xpBarGroup;
    engine::Ref<engine::Object> _upgradeButtonGroup;
    engine::Ref<engine::Button> _infoButton;
    engine::Ref<engine::Button> _upgradeButton;
    engine::Ref<engine::Text> _upgradeText;
    engine::Ref<engine::RectTransform> _upgradeTextRect;
    engine::Ref<engine::CanvasGroup> _upgradeTextGroup;
    engine::Ref<UiParticles> _upgradeFx;
    engine::Ref<engine::Object> _newBadge;

    engine::Event<FamilySlot*> OnSelectClick;
    engine::Event<FamilySlot*> OnUpgradeClick;
    engine::Event<FamilySlot*> OnInfoClick;

    BlobFamily Id() const { return _family; }
    // The family's shared asset; null without the inventory catalog.
    Game::InventoryBlobData* InventoryBlobData() const;
    bool IsNew() const { return _isNew; }
    bool IsUpgrading() const { return _upgrading; }
    bool IsLocked() const { return _locked; }

    void OnFamilyUpgradeClick();
    void SetSelected(bool state);
    void SetLocked(bool state);
    void UpdateData();
    void SetVisibility(bool state);
    void ShowBadge();
    void HideBadge();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    void Link();
    void OnCardClick();
    void PunchCard();
    void FloatGains(int level);
    void EndUpgrade();

    bool _upgrading = false;
    bool _isNew = false;
    bool _locked = true;
    bool _linked = false;
    engine::Connection _fxFinished;
};

}  // namespace Game::UI
