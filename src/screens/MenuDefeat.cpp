/*
 * Shows the shards the lost level had earned and lets the player continue. OnShowStart hands the
 * panel its figures, OnShowEnd connects the button and schedules the tally, and End hides the
 * screen.
 */
#include "screens/MenuDefeat.h"

#include "core/Haptics.h"
#include "engine/core/Engine.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/data/ArtCatalog.h"
#include "screens/ProgressionMenu.h"
#include "screens/WonShardsPanel.h"

namespace Game::UI {

// With an empty squad the mascot keeps the sprite it has.
void MenuDefeat::SetSquad(std::span<const Game::BlobFamily> families) {
    if (engine::Image* mascot = _links.mascot.get(); mascot && !families.empty())
        mascot->setSprite(Game::ArtCatalog::BlobBody(families.front(), kMascotLevel));
}

void MenuDefeat::OnShowStart() {
    Menu::OnShowStart();
    // The tally shows what this level's carving had earned before it drains away; no coins exist in the game.
    _shards = 0;
    if (ProgressionMenu* hud = ProgressionMenu::Instance()) _shards = hud->GetWonShards();
    if (WonShardsPanel* panel = _links.wonShardsPanel.get()) panel->Init(_shards, _coins);
}

void MenuDefeat::OnShowEnd() {
    Menu::OnShowEnd();
    if (engine::Button* button = _links.button.get()) {
        _click.release();
        _click = button->onClick.connect(lifetime(), [this] { End(); });
    }
    // The delayed call holds a reference of its own and tests it, as the panel may go during the
    // half second of waiting.
    const engine::Ref<WonShardsPanel> panel(_links.wonShardsPanel.get());
    engine()
        .tweens()
        .delayedCall(kTallyDelay,
                     [panel] {
                         if (panel) panel->AnimateValues();
                     })
        .setUpdate(true)
        .link(lifetime());
}

void MenuDefeat::End() {
    // Released before hiding, so a second tap while the screen is closing cannot run End again.
    _click.release();
    BrannicTools::Core::Haptics::PlayHaptic(BrannicTools::Core::Haptics::HapticsType::Selection);
    Hide();
}

}  // namespace Game::UI
