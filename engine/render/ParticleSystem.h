#pragma once
#include <vector>

#include "engine/render/ParticleEmitter.h"
#include "engine/render/Renderer.h"

namespace engine {

// A world-space particle effect on a scene object: the emitter follows the object, emitted particles
// stay where they were born. Simulated in Update with the engine's scaled (or unscaled) frame time and
// its seeded random generator; drawn as camera-facing textured quads.
class ParticleSystem : public Cloneable<ParticleSystem, Renderer> {
  public:
    ParticleSystem() = default;
    // A copy has the same settings and starts empty: live particles belong to the original.
    ParticleSystem(const ParticleSystem& other);

    ParticleEmitter::Settings& settings() { return emitter_.settings(); }
    const ParticleEmitter::Settings& settings() const { return emitter_.settings(); }
    ParticleEmitter& emitter() { return emitter_; }
    const ParticleEmitter& emitter() const { return emitter_; }

    void play() { emitter_.play(); }
    void stop(bool clearParticles = false) { emitter_.stop(clearParticles); }
    void clear() { emitter_.clear(); }
    void emit(int count);
    bool isPlaying() const { return emitter_.isPlaying(); }
    bool isAlive() const { return emitter_.isAlive(); }
    int particleCount() const { return emitter_.particleCount(); }
    // Advances the effect by dt seconds now (what Update does each frame).
    void simulate(float dt);

    void OnEnable() override;
    void Update() override;
    void render(RenderContext& context, const CameraView& view) override;

  private:
    ParticleEmitter emitter_;
    std::vector<WorldVertex> world_;
    std::vector<int> indices_;
};

}  // namespace engine
