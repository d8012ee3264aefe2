#include "screens/SquadSlot.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "progression/InventoryBlobData.h"
#include "progression/InventoryCatalog.h"
#include "screens/BlobCard.h"

namespace Game::UI {

void SquadSlot::Awake() {
    Link();
}

void SquadSlot::OnEnable() {
    Link();
}

void SquadSlot::Link() {
    engine::Button* button = _selectionButton.get();
    if (_linked || !button) return;
    _linked = true;
    button->onClick.add(lifetime(), [this] { OnSelectClick.invoke(this); });
}

InventoryBlobData* SquadSlot::Asset() const {
    InventoryCatalog* catalog = InventoryCatalog::Current();
    return catalog && _family ? catalog->Family(*_family) : nullptr;
}

void SquadSlot::SetFamily(const InventoryBlobData& asset) {
    _family = asset.Id();
    UpdateData();
}

void SquadSlot::UpdateData() {
    const InventoryBlobData* asset = Asset();
    if (BlobCard* card = _blobCard.get(); card && asset) card->SetFamily(*asset);
}

void SquadSlot::Wiggle() {
    engine::Transform& t = transform();
    if (!_wiggling) _localPosition = t.localPosition();
    StopTweens();
    _wiggling = true;
    engine::TweenManager& tweens = engine().tweens();
    const engine::Ref<SquadSlot> self(this);
    // The card lies flat on the screen: it jolts within the screen's plane and turns about the axis facing
    // the player; a turn about the other axes would only squash it.
    tweens
        .shake([self] { return self ? glm::vec2(self->transform().localPosition()) : glm::vec2(0.f); },
               [self](glm::vec2 p) {
                   if (self) self->transform().setLocalPosition({p, self->_localPosition.z});
               },
               kWiggleLoopSeconds, glm::vec2(kWiggleStrength), engine().random().generator(), kWiggleVibrato,
               kWiggleRandomness, false)
        .setLoops(-1)
        .setUpdate(true)
        .setTarget(this)
        .link(lifetime());
    tweens
        .shakeRotation(
            [self] { return self ? self->transform().localRotation() : glm::quat(1.f, 0.f, 0.f, 0.f); },
            [self](glm::quat q) {
                if (self) self->transform().setLocalRotation(q);
            },
            kWiggleLoopSeconds, glm::vec3(0.f, 0.f, kWiggleStrength), engine().random().generator(),
            kWiggleVibrato, kWiggleRandomness, false)
        .setLoops(-1)
        .setUpdate(true)
        .setTarget(this)
        .link(lifetime());
}

void SquadSlot::DisableWiggle() {
    StopTweens();
    if (!_wiggling) return;
    _wiggling = false;
    transform().setLocalRotation(glm::quat(1.f, 0.f, 0.f, 0.f));
    transform().setLocalPosition(_localPosition);
}

void SquadSlot::StopTweens() {
    engine().tweens().killByTarget(this);
}

void SquadSlot::OnDestroy() {
    StopTweens();
}

}  // namespace Game::UI
