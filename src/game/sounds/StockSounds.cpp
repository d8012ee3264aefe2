/*
 * Queues one recipe per sound name on a background synthesiser and puts what it hands back
 * straight into the bank. The threads start only once the whole list is queued. The synthesiser
 * then moves into the returned bank, so it outlives this call while recipes are still running.
 */
#include "game/sounds/StockSounds.h"

#include <memory>
#include <string>

#include "engine/audio/ClipSynthesizer.h"
#include "game/sounds/EffectRecipes.h"
#include "game/sounds/ExplosionRecipes.h"
#include "game/sounds/MusicRecipes.h"

namespace Game::Sounds {
namespace {

// The rate every recipe synthesises at (the synthesiser's default).
constexpr int kSampleRate = 44100;

}  // namespace

engine::SoundBank StockSounds::Create() {
    engine::SoundBank bank;
    auto synthesizer = std::make_unique<engine::ClipSynthesizer>(engine::ClipSynthesizer::defaultThreads());
    // Each name is given both here and inside its recipe's lambda, so a rename has to change the
    // two together.
    const auto add = [&](const std::string& name, engine::ClipSynthesizer::Recipe recipe) {
        bank.add(synthesizer->add(name, kSampleRate, std::move(recipe)));
    };
    // The theme takes longest by far and plays from the first screens on: it starts first, the short
    // sounds of play follow.
    add("theme", [] { return MusicRecipes::theme("theme"); });
    add("ui_click", [] { return EffectRecipes::uiClick("ui_click"); });
    add("ui_pop", [] { return EffectRecipes::uiPop("ui_pop"); });
    add("throw", [] { return EffectRecipes::throwSound("throw", 0); });
    add("throw_2", [] { return EffectRecipes::throwSound("throw_2", 1); });
    add("impact", [] { return EffectRecipes::impact("impact", 0); });
    add("impact_2", [] { return EffectRecipes::impact("impact_2", 1); });
    add("impact_3", [] { return EffectRecipes::impact("impact_3", 2); });
    for (std::string_view element : ExplosionRecipes::kElements) {
        for (int level = 1; level <= ExplosionRecipes::kLevels; ++level) {
            const std::string name = "explosion_" + std::string(element) + "_" + std::to_string(level);
            // The recipe may run after this iteration has ended, so it keeps its own copy of name.
            // The element is copied only as a view, so the text behind kElements must outlive the
            // synthesis.
            add(name, [name, element, level] { return ExplosionRecipes::element(name, element, level); });
        }
    }
    add("enemy_explosion", [] { return ExplosionRecipes::enemy("enemy_explosion"); });
    add("win", [] { return MusicRecipes::win("win"); });
    add("fail", [] { return MusicRecipes::fail("fail"); });
    synthesizer->start();
    // Has to follow start(), since the move leaves the local pointer empty.
    bank.keepSynthesizer(std::move(synthesizer));
    return bank;
}

}  // namespace Game::Sounds
