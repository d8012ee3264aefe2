/*
 * Declares the panel that counts shards down and coins up. Its owner calls SetLinks, then Init,
 * then AnimateValues.
 */
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class Text;
}

namespace Game::UI {

class UiParticles;

// The defeat screen's tally: the shards carved this level drain away while the coins count up.
class WonShardsPanel : public engine::Cloneable<WonShardsPanel> {
  public:
    // Both counters use this length, so they finish together.
    static constexpr float kCountSeconds = 1.f;

    // Each link may be empty; that part of the display is then skipped.
    struct Links {
        engine::Ref<engine::Text> shardsText;
        engine::Ref<engine::Text> coinsText;
        engine::Ref<UiParticles> shardsFx;
        engine::Ref<UiParticles> coinsFx;
    };

    WonShardsPanel() = default;
    // The links, amounts and tweens are not copied, so a clone needs its own SetLinks and Init.
    WonShardsPanel(const WonShardsPanel& other) : Cloneable(other) {}

    void SetLinks(Links links) { _links = std::move(links); }

    void Init(int wonShards, int wonCoins);
    void AnimateValues();
    int WonShards() const { return _wonShared; }
    int WonCoins() const { return _wonCoins; }

    void OnDestroy() override;

  private:
    engine::TweenHandle Count(engine::Text* text, UiParticles* fx, int from, int to);

    Links _links;
    // The shard amount given to Init, where the downward count starts.
    int _wonShared = 0;
    int _wonCoins = 0;
    engine::TweenHandle _shardsTween, _coinsTween;
};

}  // namespace Game::UI
