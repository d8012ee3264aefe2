/*
 * Moves and ages particles, then emits new ones from timed bursts and a steady rate. play() resets
 * the cycle, simulate() advances it, and bursts and rate both go through emit(), which applies the
 * particle limit. The cycle time, the fraction of a particle still owed and the index of the next
 * burst carry over between calls.
 */
#include "engine/render/ParticleEmitter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"

namespace engine {
namespace {

// More than this many particles from one call is a broken setting, not an effect.
constexpr int kMaxEmitPerCall = 10000;

}  // namespace

void ParticleEmitter::play() {
    playing_ = true;
    time_ = 0.f;
    rateCarry_ = 0.f;
    burstsFired_ = 0;
    // fireBursts() stops at the first burst not yet due, so an early one behind a late one would
    // be held up. The stable sort keeps bursts of equal time in their given order, and with it the
    // order of random draws.
    std::stable_sort(settings_.bursts.begin(), settings_.bursts.end(),
                     [](const Burst& a, const Burst& b) { return a.time < b.time; });
}

void ParticleEmitter::stop(bool clearParticles) {
    playing_ = false;
    if (clearParticles) particles_.clear();
}

void ParticleEmitter::emit(int count, const glm::vec3& origin, const glm::quat& rotation, Random& random) {
    const int room = std::max(settings_.maxParticles, 0) - particleCount();
    // With a limit of 500 and 480 alive, a request for 50 gives 20. Lowering the limit below the
    // live count makes room negative, and the loop then does nothing.
    count = std::min({count, room, kMaxEmitPerCall});
    for (int i = 0; i < count; ++i) {
        Particle p;
        glm::vec3 offset(0.f);
        if (settings_.shapeRadius > 0.f) {
            // Uniform over the disc: the radius goes with the square root of a uniform value.
            const float angle = random.range(0.f, 6.2831853f);
            // A uniform value of 0.25 gives half the radius, which encloses a quarter of the
            // disc's area.
            const float r = settings_.shapeRadius * std::sqrt(random.value());
            offset = {std::cos(angle) * r, std::sin(angle) * r, 0.f};
        }
        p.position = origin + rotation * offset;
        const float turn = glm::radians(random.range(-0.5f, 0.5f) * settings_.spreadDegrees);
        const glm::vec3& d = settings_.direction;
        const glm::vec3 local(d.x * std::cos(turn) - d.y * std::sin(turn),
                              d.x * std::sin(turn) + d.y * std::cos(turn), d.z);
        const float len = glm::length(local);
        // A zero direction gives a particle at rest, moved by gravity alone, instead of a division
        // by zero.
        const glm::vec3 dir = len > 0.f ? rotation * (local / len) : glm::vec3(0.f);
        p.velocity = dir * random.range(settings_.speedMin, settings_.speedMax);
        p.lifetime = std::max(random.range(settings_.lifetimeMin, settings_.lifetimeMax), 1e-3f);
        particles_.push_back(p);
    }
}

void ParticleEmitter::fireBursts(const glm::vec3& origin, const glm::quat& rotation, Random& random) {
    while (burstsFired_ < settings_.bursts.size() && settings_.bursts[burstsFired_].time <= time_) {
        emit(settings_.bursts[burstsFired_].count, origin, rotation, random);
        ++burstsFired_;
    }
}

void ParticleEmitter::simulate(float dt, const glm::vec3& origin, const glm::quat& rotation, Random& random) {
    // The negated test also catches NaN, which would otherwise spread into every position and age
    // for good.
    if (!(dt >= 0.f) || !std::isfinite(dt)) dt = 0.f;
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity += settings_.gravity * dt;
        p.position += p.velocity * dt;
    }
    // Removal comes before emission, so particles that died this frame free their room for new
    // ones.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    if (!playing_) return;

    const float duration = std::max(settings_.duration, 1e-3f);
    float remaining = dt;
    // A long frame may cross several cycles of a looping effect; each cycle emits its own share.
    for (int cycles = 0; cycles < 64; ++cycles) {
        // Steps end at the cycle's end. With duration 1, time 0.8 and dt 2.5 a looping effect
        // takes steps of 0.2, 1, 1 and 0.3, and time ends at 0.3.
        const float step = std::min(remaining, duration - time_);
        rateCarry_ += std::max(settings_.rateOverTime, 0.f) * step;
        time_ += step;
        remaining -= step;
        fireBursts(origin, rotation, random);
        // Only whole particles are emitted: at 30 a second and 60 frames a second, 0.5 is added
        // per frame and every second frame emits one.
        const int due = static_cast<int>(rateCarry_);
        if (due > 0) {
            emit(due, origin, rotation, random);
            // The full amount is taken off even if the limit cut the emission short, so no backlog
            // bursts out once room returns.
            rateCarry_ -= static_cast<float>(due);
        }
        if (time_ < duration) break;
        if (!settings_.looping) {
            playing_ = false;
            break;
        }
        time_ = 0.f;
        burstsFired_ = 0;
        // Bursts at time 0 belong to the new cycle and go off now, even if the frame ends exactly
        // here; the advanced index stops the next pass from firing them twice.
        fireBursts(origin, rotation, random);
        if (remaining <= 0.f) break;
    }
}

float ParticleEmitter::sizeOf(const Particle& p) const {
    const float t = std::clamp(p.progress(), 0.f, 1.f);
    return settings_.startSize + (settings_.endSize - settings_.startSize) * t;
}

Color ParticleEmitter::colorOf(const Particle& p) const {
    return Color::lerp(settings_.startColor, settings_.endColor, std::clamp(p.progress(), 0.f, 1.f));
}

}  // namespace engine
