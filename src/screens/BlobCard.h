#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace Game {
class InventoryBlobData;
}

namespace Game::UI {

// The card picture of one family shared by every slot of the squad screens: the family's card art behind
// its blob, and its upgrade level. A tap on it raises OnClick.
class BlobCard : public engine::Component {
  public:
    // Authored links.
    engine::Ref<engine::Image> _backgroundImage;
    engine::Ref<engine::Image> _blobImage;
    engine::Ref<engine::Text> _levelText;
    engine::Ref<engine::Button> _button;

    engine::Event<> OnClick;

    void SetFamily(const InventoryBlobData& asset);

    void Awake() override;
    void OnEnable() override;

  private:
    void Link();

    bool _linked = false;
};

}  // namespace Game::UI
