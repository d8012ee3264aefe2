#pragma once
#include <memory>
#include <string>

#include "engine/render/Color.h"
#include "game/data/BlobFamily.h"
#include "game/data/Rarity.h"

namespace BrannicTools::Core::Save {
class PlayerSave;
}

namespace Game {

class BlobData;

// The presentation of one blob family (name, colour, card art, rarity, base figures) and a mirror of its
// saved XP and upgrade level while a screen shows it. One shared asset per family: the saved record stays
// the truth; OpenSave refreshes the mirror from it and Save writes the mirror back.
class InventoryBlobData {
  public:
    static constexpr int kDefaultBaseRange = 150;
    static constexpr int kDefaultBasePower = 45;

    const engine::Color& PrimaryColor() const { return _primaryColor; }
    // Resource names of the card art (SVG).
    const std::string& BackgroundSprite() const { return _backgroundSprite; }
    const std::string& BlobSprite() const { return _blobSprite; }
    // The family's level-1 blob data; null when the game data was not at hand when this asset loaded.
    const std::shared_ptr<const BlobData>& BlobDataLevel1Ref() const { return _blobDataLevel1Ref; }
    BlobFamily Id() const { return _family; }
    const std::string& Name() const { return _name; }
    Game::Rarity Rarity() const { return _rarity; }
    int UpgradeLevel() const { return _upgradeLevel; }
    int Xp() const { return _xp; }
    float RangeRate() const { return _rangeRate; }
    float PowerRate() const { return _powerRate; }

    int BaseRange() const { return _baseRange; }
    int BasePower() const { return _basePower; }
    int CurrentRange() const;
    int NextRange() const;
    int CurrentPower() const;
    int NextPower() const;

    // XP earned since the current level began; may exceed the cost when upgrades were put off.
    int GetUpgradableXp() const;
    int GetUpgradeCost() const;
    // Inclusive: exactly the cumulative XP of the level is enough.
    bool CanUpgrade() const;
    // Raises the level by one. XP is never spent, and the caller offers the upgrade only when CanUpgrade().
    void Upgrade();

    // Copies XP and level from the family's saved record (the first one); without one nothing changes.
    void OpenSave();
    void OpenSave(const BrannicTools::Core::Save::PlayerSave& save);
    // Writes XP and level into the family's saved record, appending one (not new) when there is none, and
    // saves the file at once. Without a player save (nothing registered) the call only logs.
    void Save();
    void Save(BrannicTools::Core::Save::PlayerSave& save);

    // True while the family is one of the squad's; kept by the squad screen, never saved.
    bool IsEquipped = false;

  private:
    friend class InventoryBlobDataReader;

    engine::Color _primaryColor = engine::Color::white();
    std::string _backgroundSprite;
    std::string _blobSprite;
    std::shared_ptr<const BlobData> _blobDataLevel1Ref;
    std::string _name;
    BlobFamily _family = BlobFamily::Fire;
    Game::Rarity _rarity = Game::Rarity::Classical;
    int _baseRange = kDefaultBaseRange;
    int _basePower = kDefaultBasePower;
    int _upgradeLevel = 1;
    int _xp = 0;
    float _rangeRate = 0.f;
    float _powerRate = 0.f;
};

}  // namespace Game
