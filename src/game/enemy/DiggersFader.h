#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/enemy/DiggerFadeQueue.h"

namespace Game {

class Digger;

// Keeps at most a handful of craters visible on the body: a new crater beyond the limit sends the oldest
// back to its pool, and the others fade with age, the newest at full strength.
class DiggersFader : public engine::Cloneable<DiggersFader> {
  public:
    static constexpr int kDefaultMaxDiggers = DiggerFadeQueue<engine::Ref<Digger>>::kDefaultMaxDiggers;

    DiggersFader() = default;
    // A copy keeps the limit, not the craters.
    DiggersFader(const DiggersFader& other)
        : Cloneable(other), _maxDiggers(other._maxDiggers), _diggers(other._maxDiggers) {}

    int MaxDiggers() const { return _maxDiggers; }
    // Takes effect for an empty fader only (the queue is sized by it).
    void SetMaxDiggers(int maxDiggers);

    void AddDigger(Digger* digger);
    // Gives every visible crater, oldest first, priority k and fade 1 − (n − 1 − k)/limit.
    void FadeDiggers();
    int Count() const { return _diggers.Count(); }

  private:
    int _maxDiggers = kDefaultMaxDiggers;
    DiggerFadeQueue<engine::Ref<Digger>> _diggers{kDefaultMaxDiggers};
};

}  // namespace Game
