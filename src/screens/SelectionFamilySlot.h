#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/data/BlobFamily.h"

namespace engine {
class Image;
class Object;
}  // namespace engine

namespace Game {
class InventoryBlobData;
}

namespace Game::UI {

class BlobCard;

// The enlarged card of a picked family, shown over the selection layer of the squad screen while the player
// chooses the squad place it should take.
class SelectionFamilySlot : public engine::Component {
  public:
    static constexpr float kSelectedScale = 1.2f;
    static constexpr float kGrowSeconds = 0.5f;
    static constexpr float kShrinkSeconds = 0.2f;

    // Authored links.
    BlobFamily _family = BlobFamily::Fire;
    engine::Ref<engine::Object> _cardHolderTransform;
    engine::Ref<BlobCard> _blobCard;
    engine::Ref<engine::Image> _selectionOutline;

    BlobFamily Id() const { return _family; }
    bool Selected() const { return _selected; }

    void Selection();
    void Unselect(std::function<void()> callback);
    void UpdateData();

  private:
    bool _selected = false;
};

}  // namespace Game::UI
