#pragma once
#include <glm/vec3.hpp>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/data/BlobFamily.h"

namespace engine {
class Button;
}

namespace Game {
class InventoryBlobData;
}

namespace Game::UI {

class BlobCard;

// One of the squad's three places on the squad screen: the card of the family now in it, tapped to put the
// picked family there. While a family is picked the places wiggle, to say they take a tap.
class SquadSlot : public engine::Component {
  public:
    static constexpr float kWiggleLoopSeconds = 1.f;
    static constexpr float kWiggleStrength = 5.f;
    static constexpr int kWiggleVibrato = 20;
    static constexpr float kWiggleRandomness = 50.f;

    // Authored links.
    engine::Ref<BlobCard> _blobCard;
    engine::Ref<engine::Button> _selectionButton;

    engine::Event<SquadSlot*> OnSelectClick;

    // The family in this place; none before the screen first fills it.
    std::optional<BlobFamily> Id() const { return _family; }
    InventoryBlobData* Asset() const;

    void SetFamily(const InventoryBlobData& asset);
    // Refreshes the card from the asset (after an upgrade of the family).
    void UpdateData();
    void Wiggle();
    void DisableWiggle();
    bool IsWiggling() const { return _wiggling; }

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

  private:
    void Link();
    void StopTweens();

    std::optional<BlobFamily> _family;
    glm::vec3 _localPosition{0.f};
    bool _wiggling = false;
    bool _linked = false;
};

}  // namespace Game::UI
