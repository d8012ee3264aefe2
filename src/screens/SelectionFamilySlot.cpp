/*
 * Grows a slot's card when it is selected, shrinks and then hides it when it is unselected, and
 * colours card and outline from the family's catalogue entry. Both moves go through ScaleTo(),
 * which marks its tween with the holder's transform so that a new move replaces a running one.
 */
#include "screens/SelectionFamilySlot.h"

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "progression/InventoryBlobData.h"
#include "progression/InventoryCatalog.h"
#include "screens/BlobCard.h"

namespace Game::UI {
namespace {

engine::TweenHandle ScaleTo(engine::Object& holder, float scale, float seconds) {
    engine::TweenManager& tweens = holder.engine().tweens();
    engine::Transform* t = &holder.transform();
    // Must come before the new tween is given the same target.
    tweens.killByTarget(t);
    const engine::Ref<engine::Object> target(&holder);
    return tweens
        .to([target] { return target ? target->transform().localScale() : glm::vec3(1.f); },
            [target](glm::vec3 value) {
                if (target) target->transform().setLocalScale(value);
            },
            glm::vec3(scale), seconds)
        .setEase(engine::Ease::OutBack)
        .setUpdate(true)
        .setTarget(t)
        .link(holder.lifetime());
}

}  // namespace

void SelectionFamilySlot::Selection() {
    _selected = true;
    engine::Object* holder = _cardHolderTransform.get();
    if (!holder) return;
    // Every selection grows from scale 1, even if the card was caught while shrinking.
    holder->transform().setLocalScale(glm::vec3(1.f));
    holder->setActive(true);
    ScaleTo(*holder, kSelectedScale, kGrowSeconds);
}

void SelectionFamilySlot::Unselect(std::function<void()> callback) {
    _selected = false;
    engine::Object* holder = _cardHolderTransform.get();
    if (!holder) {
        // Without a card there is nothing to wait for, but the caller still gets its callback.
        if (callback) callback();
        return;
    }
    const engine::Ref<engine::Object> target(holder);
    ScaleTo(*holder, 1.f, kShrinkSeconds).onComplete([target, callback = std::move(callback)] {
        // Hidden first, so the callback finds the card already inactive.
        if (target) target->setActive(false);
        if (callback) callback();
    });
}

void SelectionFamilySlot::UpdateData() {
    InventoryCatalog* catalog = InventoryCatalog::Current();
    const InventoryBlobData* asset = catalog ? catalog->Family(_family) : nullptr;
    // Without a catalogue or an entry for the family, card and outline stay as they were.
    if (!asset) return;
    if (BlobCard* card = _blobCard.get()) card->SetFamily(*asset);
    if (engine::Image* outline = _selectionOutline.get()) outline->setColor(asset->PrimaryColor());
}

}  // namespace Game::UI
