#pragma once
#include <glm/vec2.hpp>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/render/Color.h"

namespace engine {
class Image;
class Object;
}  // namespace engine

namespace Game::UI {

// A particle effect drawn in a screen: small sprites thrown out of the element's centre that spin, fall and
// fade, or, given a target, curve over to that element (shards flying to a counter). Runs on the unscaled
// clock, like the rest of the screens. A one-shot effect with deactivateWhenDone switches its object off once
// its last particle is gone, which hands it back to its pool.
class UiParticles : public engine::Cloneable<UiParticles> {
  public:
    struct Settings {
        std::string sprite;
        engine::Color color = engine::Color::white();
        int burst = 12;             // particles at Play
        float ratePerSecond = 0.f;  // more while playing, until Stop
        float lifetime = 0.8f;
        float speedMin = 300.f;  // canvas units per second
        float speedMax = 700.f;
        float size = 40.f;
        float endSizeFactor = 0.4f;
        float gravity = -900.f;
        float spinDegrees = 360.f;  // per second, either way
        // Seconds a particle flies before the target starts pulling it in (when there is one).
        float homingDelay = 0.15f;
        bool deactivateWhenDone = false;
    };

    UiParticles() = default;
    UiParticles(const UiParticles& other)
        : Cloneable(other), settings(other.settings), _target(other._target) {}

    Settings settings;

    // Raised when the last particle of a play has gone and no more are coming (after the burst of a one-shot
    // effect, or after Stop): what waits for an effect to finish listens here.
    engine::Event<> OnLastParticleFinished;

    // Where homing particles go; none: they fly freely.
    void SetTarget(engine::Object* target) { _target = target; }
    engine::Object* Target() const { return _target.get(); }

    void Play();
    // No new particles; those alive finish their flight.
    void Stop();
    bool IsPlaying() const { return _playing; }
    int AliveCount() const;

    void Update() override;
    void OnDisable() override;

  private:
    struct Particle {
        engine::Ref<engine::Image> image;
        glm::vec2 position{0.f};
        glm::vec2 velocity{0.f};
        float age = 0.f;
        float spin = 0.f;
        bool alive = false;
    };
    void Emit(int count);
    Particle& FreeParticle();
    void Step(Particle& particle, float dt, const glm::vec2* target);

    engine::Ref<engine::Object> _target;
    std::vector<Particle> _particles;
    bool _playing = false;
    float _emitDebt = 0.f;
};

}  // namespace Game::UI
