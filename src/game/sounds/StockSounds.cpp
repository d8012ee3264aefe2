#include "game/sounds/StockSounds.h"

#include <string>

#include "game/sounds/EffectRecipes.h"
#include "game/sounds/ExplosionRecipes.h"
#include "game/sounds/MusicRecipes.h"

namespace Game::Sounds {

engine::SoundBank StockSounds::Create() {
    engine::SoundBank bank;
    bank.add(EffectRecipes::throwSound("throw", 0));
    bank.add(EffectRecipes::throwSound("throw_2", 1));
    bank.add(EffectRecipes::impact("impact", 0));
    bank.add(EffectRecipes::impact("impact_2", 1));
    bank.add(EffectRecipes::impact("impact_3", 2));
    for (std::string_view element : ExplosionRecipes::kElements) {
        for (int level = 1; level <= ExplosionRecipes::kLevels; ++level) {
            const std::string name = "explosion_" + std::string(element) + "_" + std::to_string(level);
            bank.add(ExplosionRecipes::element(name, element, level));
        }
    }
    bank.add(ExplosionRecipes::enemy("enemy_explosion"));
    bank.add(MusicRecipes::win("win"));
    bank.add(MusicRecipes::fail("fail"));
    bank.add(MusicRecipes::theme("theme"));
    bank.add(EffectRecipes::uiClick("ui_click"));
    bank.add(EffectRecipes::uiPop("ui_pop"));
    return bank;
}

}  // namespace Game::Sounds
