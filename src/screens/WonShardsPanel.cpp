/*
 * Shows two counters, one running down from the won shards to zero and one running up from zero to
 * the won coins. Init stores the amounts and writes the starting texts, and AnimateValues then
 * starts one tween per counter from the stored amounts, so Init has to come first. Each tween
 * plays its particle effect while it runs and stops it on completion.
 */
#include "screens/WonShardsPanel.h"

#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Text.h"
#include "screens/UiParticles.h"

namespace Game::UI {

void WonShardsPanel::OnDestroy() {
    _shardsTween.kill();
    _coinsTween.kill();
}

void WonShardsPanel::Init(int wonShards, int wonCoins) {
    _wonShared = wonShards;
    _wonCoins = wonCoins;
    if (engine::Text* text = _links.shardsText.get()) text->setText(std::to_string(wonShards));
    if (engine::Text* text = _links.coinsText.get()) text->setText("0");
}

// Text and effect may each be null. The tween still runs, and its callbacks hold Refs and test
// them, because either object can go before the count ends.
engine::TweenHandle WonShardsPanel::Count(engine::Text* text, UiParticles* fx, int from, int to) {
    if (fx) fx->Play();
    const engine::Ref<engine::Text> label(text);
    const engine::Ref<UiParticles> effect(fx);
    return engine()
        .tweens()
        .value(static_cast<float>(from), static_cast<float>(to), kCountSeconds,
               [label](float v) {
                   if (label) label->setText(std::to_string(std::lround(v)));
               })
        .setEase(engine::Ease::InQuart)
        .setUpdate(true)
        .onComplete([label, effect, to] {
            if (label) label->setText(std::to_string(to));
            if (effect) effect->Stop();
        })
        .link(lifetime());
}

void WonShardsPanel::AnimateValues() {
    // A count still running would write to the same label as the new one.
    _shardsTween.kill();
    _coinsTween.kill();
    _shardsTween = Count(_links.shardsText.get(), _links.shardsFx.get(), _wonShared, 0);
    _coinsTween = Count(_links.coinsText.get(), _links.coinsFx.get(), 0, _wonCoins);
}

}  // namespace Game::UI
