#pragma once
#include <deque>
#include <optional>
#include <utility>

namespace Game {

// The craters that stay visible on the body, oldest first. A new crater beyond the limit pushes the
// oldest one out (its owner deactivates it); the others fade with age so that the newest is at full
// strength and each older one is 1/limit weaker. Holds whatever handle the owner uses for a crater.
template <typename Digger>
class DiggerFadeQueue {
  public:
    static constexpr int kDefaultMaxDiggers = 6;

    explicit DiggerFadeQueue(int maxDiggers = kDefaultMaxDiggers)
        : _maxDiggers(maxDiggers > 0 ? maxDiggers : 1) {}

    // Enqueues the crater; returns the one pushed out, if any.
    std::optional<Digger> Add(Digger digger) {
        const int countBefore = static_cast<int>(_diggers.size());
        _diggers.push_back(std::move(digger));
        if (countBefore < _maxDiggers) return std::nullopt;
        std::optional<Digger> oldest(std::move(_diggers.front()));
        _diggers.pop_front();
        return oldest;
    }

    // Calls visit(digger, priority, fade) from oldest to newest: priority k and fade 1 − (n − 1 − k)/m.
    template <typename Visit>
    void ForEachFade(Visit&& visit) {
        const int n = static_cast<int>(_diggers.size());
        const float m = static_cast<float>(_maxDiggers);
        for (int k = 0; k < n; ++k) {
            visit(_diggers[static_cast<std::size_t>(k)], k, 1.f - static_cast<float>(n - 1 - k) / m);
        }
    }

    int Count() const { return static_cast<int>(_diggers.size()); }
    int MaxDiggers() const { return _maxDiggers; }

  private:
    int _maxDiggers;
    std::deque<Digger> _diggers;
};

}  // namespace Game
