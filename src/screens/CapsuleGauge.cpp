/*
 * Shows the saved capsule progress as a bar and as a count of wins, both derived from one
 * cleaned-up amount.
 */
#include "screens/CapsuleGauge.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "save/PlayerSave.h"
#include "save/SaveMaster.h"

namespace Game::UI {

void CapsuleGauge::Refresh() {
    using BrannicTools::Core::Save::PlayerSave;
    // Without a save the gauge reads 0/3. Finiteness is tested before clamping because a NaN would
    // pass through clamp unchanged.
    const PlayerSave* save = BrannicTools::Core::Save::SaveMaster::GetSave<PlayerSave>();
    // A damaged save may hold anything; the gauge only ever shows 0..1.
    const float amount = save && std::isfinite(save->CapsuleFillBoxAmount)
                             ? std::clamp(save->CapsuleFillBoxAmount, 0.f, 1.f)
                             : 0.f;
    if (engine::Image* fill = _fill.get()) fill->setFillAmount(amount);
    // Rounded, not truncated, since thirds are inexact: 0.66 * 3 is 1.98 and must read as 2 wins.
    const int wins = std::clamp(static_cast<int>(std::lround(amount * kWinsPerCapsule)), 0, kWinsPerCapsule);
    if (engine::Text* text = _countText.get())
        text->setText(std::to_string(wins) + "/" + std::to_string(kWinsPerCapsule));
}

}  // namespace Game::UI
