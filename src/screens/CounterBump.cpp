/*
 * Loops a scale tween on the component's own transform. The tween handle records whether the beat
 * runs, so starting twice keeps one beat, and stopping kills the loop before restoring the scale.
 */
#include "screens/CounterBump.h"

#include "engine/core/Engine.h"
#include "engine/tween/TweenManager.h"

namespace Game::UI {

void CounterBump::Play() {
    if (_beat.isAlive()) return;
    engine::Transform* target = &transform();
    target->setLocalScale(glm::vec3(1.f));
    _beat = engine()
                .tweens()
                .value(0.f, 1.f, kBeatSeconds,
                       [target](float t) {
                           // One swell per beat: up and back down, never below the counter's own size.
                           const float s = 1.f + kSwell * 4.f * t * (1.f - t);
                           // 4t(1 - t) is 0 at both ends and 1 at t = 0.5, so the scale peaks at
                           // 1.18 and loops without a jump.
                           target->setLocalScale(glm::vec3(s, s, 1.f));
                       })
                .setEase(engine::Ease::Linear)
                .setLoops(-1)
                .setUpdate(true)
                .link(lifetime());
}

void CounterBump::Stop() {
    _beat.kill();
    transform().setLocalScale(glm::vec3(1.f));
}

}  // namespace Game::UI
