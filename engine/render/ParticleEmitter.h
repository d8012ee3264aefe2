#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <vector>

#include "engine/render/Color.h"

namespace engine {

class Random;

// The simulation of one particle effect, independent of how it is drawn (world particles draw it
// through a camera; the UI can draw it on a canvas). Particles live in world space: once emitted they
// no longer follow the emitter. Every random choice comes from the Random handed in, so a seeded run
// gives the same particles.
class ParticleEmitter {
  public:
    struct Burst {
        float time = 0.f;  // seconds into each cycle
        int count = 10;
    };

    struct Settings {
        float duration = 1.f;  // length of one cycle
        bool looping = false;
        bool playOnAwake = true;
        float rateOverTime = 0.f;  // particles per second while a cycle runs
        std::vector<Burst> bursts;
        float lifetimeMin = 1.f, lifetimeMax = 1.f;
        float speedMin = 1.f, speedMax = 1.f;
        glm::vec3 gravity{0.f};                  // world units per second², world space
        float startSize = 0.2f, endSize = 0.2f;  // world units
        Color startColor = Color::white(), endColor = Color::white();
        float shapeRadius = 0.f;             // particles start in a disc of this radius (emitter XY plane)
        glm::vec3 direction{0.f, 1.f, 0.f};  // emitter space, turned by up to ±spread/2 about Z
        float spreadDegrees = 360.f;
        int maxParticles = 500;
        std::string texture = "@softdot";
        bool useUnscaledTime = false;
    };

    struct Particle {
        glm::vec3 position{0.f};
        glm::vec3 velocity{0.f};
        float age = 0.f;
        float lifetime = 1.f;
        // 0 at birth, 1 at death.
        float progress() const { return lifetime > 0.f ? age / lifetime : 1.f; }
    };

    Settings& settings() { return settings_; }
    const Settings& settings() const { return settings_; }

    // Starts a cycle from its beginning (bursts at time 0 go off at the next simulate()).
    void play();
    // Stops emitting; live particles finish their lives unless cleared.
    void stop(bool clearParticles = false);
    void clear() { particles_.clear(); }
    bool isPlaying() const { return playing_; }
    // Emitting or still showing particles.
    bool isAlive() const { return playing_ || !particles_.empty(); }
    float time() const { return time_; }

    // Emits count particles now from the emitter's pose, as far as maxParticles allows.
    void emit(int count, const glm::vec3& origin, const glm::quat& rotation, Random& random);
    // Ages and moves the live particles by dt, then emits what the cycle calls for.
    void simulate(float dt, const glm::vec3& origin, const glm::quat& rotation, Random& random);

    const std::vector<Particle>& particles() const { return particles_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    // Size and colour of a particle at its current age.
    float sizeOf(const Particle& p) const;
    Color colorOf(const Particle& p) const;

  private:
    void fireBursts(const glm::vec3& origin, const glm::quat& rotation, Random& random);

    Settings settings_;
    std::vector<Particle> particles_;
    bool playing_ = false;
    float time_ = 0.f;
    float rateCarry_ = 0.f;
    std::size_t burstsFired_ = 0;  // of this cycle, in time order
};

}  // namespace engine
