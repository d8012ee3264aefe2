/*
 * Queues each new crater, deactivates the one pushed out, then gives those still queued their new
 * priority and fade.
 */
#include "game/enemy/DiggersFader.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "game/enemy/Digger.h"

namespace Game {

void DiggersFader::SetMaxDiggers(int maxDiggers) {
    if (_diggers.Count() > 0) {
        engine::Log::warning("[Enemy] crater limit changed while craters are shown; keeping " +
                             std::to_string(_maxDiggers));
        return;
    }
    _diggers = DiggerFadeQueue<engine::Ref<Digger>>(maxDiggers);
    // Read back from the queue, which raises a limit below 1 to 1.
    _maxDiggers = _diggers.MaxDiggers();
}

void DiggersFader::AddDigger(Digger* digger) {
    if (auto oldest = _diggers.Add(digger); oldest && *oldest) (*oldest)->object().setActive(false);
    FadeDiggers();
}

void DiggersFader::FadeDiggers() {
    _diggers.ForEachFade([](engine::Ref<Digger>& digger, int priority, float fade) {
        // An empty handle is skipped but still holds its place in the ranking.
        if (!digger) return;
        digger->SetPriority(priority);
        digger->Fade(fade);
    });
}

}  // namespace Game
