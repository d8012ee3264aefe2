/*
 * Runs a pool of small images as particles. Play and Update emit into the pool, and Update then
 * steps each living particle, which moves, turns, scales and fades its image or switches it off.
 * Positions are kept in this element's local space, so a target's place is converted into that
 * space each frame before the steps. Dead particles keep their image for reuse, and Update reports
 * the end when the last living one goes and no more are due.
 */
#include "screens/UiParticles.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"

namespace Game::UI {
namespace {

constexpr float kPi = 3.14159265f;
// How hard homing particles turn towards the target, per second.
constexpr float kHomingGain = 9.f;
// A homing particle this close to the target has arrived.
constexpr float kArrivalDistance = 30.f;

}  // namespace

// Particles still in flight are left alone, so playing again adds a new burst to them. Clearing
// the debt keeps a fraction from an earlier play from bringing a particle early.
void UiParticles::Play() {
    _playing = true;
    _emitDebt = 0.f;
    Emit(settings.burst);
}

void UiParticles::Stop() {
    _playing = false;
}

int UiParticles::AliveCount() const {
    return static_cast<int>(
        std::count_if(_particles.begin(), _particles.end(), [](const Particle& p) { return p.alive; }));
}

// Ends the effect at once without raising OnLastParticleFinished. With no particle left alive, a
// later Update does not raise it for this play either.
void UiParticles::OnDisable() {
    _playing = false;
    for (Particle& p : _particles) {
        p.alive = false;
        if (engine::Image* image = p.image.get()) image->object().setActive(false);
    }
}

// Reuses a dead particle whose image still exists, or else builds a new one. The reference holds
// only until the next call, since adding to the vector may move its elements. Size and sprite are
// applied only when an image is built, so later changes to those settings do not reach pooled
// images.
UiParticles::Particle& UiParticles::FreeParticle() {
    for (Particle& p : _particles)
        if (!p.alive && p.image) return p;
    Particle fresh;
    engine::Image* image = engine::UiBuilder::image("Particle", &object(), settings.color,
                                                    {settings.size, settings.size}, settings.sprite);
    image->setPreserveAspect(true);
    // Particles fly over the screen's controls and must not take their touches.
    image->setRaycastTarget(false);
    fresh.image = image;
    _particles.push_back(fresh);
    return _particles.back();
}

void UiParticles::Emit(int count) {
    engine::Random& random = engine().random();
    for (int i = 0; i < count; ++i) {
        Particle& p = FreeParticle();
        // Any direction is equally likely, and the speed is drawn separately.
        const float angle = random.range(0.f, 2.f * kPi);
        const float speed = random.range(settings.speedMin, settings.speedMax);
        p.position = glm::vec2(0.f);
        p.velocity = glm::vec2(std::cos(angle), std::sin(angle)) * speed;
        p.age = 0.f;
        p.spin = random.range(-settings.spinDegrees, settings.spinDegrees);
        p.alive = true;
        engine::Image* image = p.image.get();
        // A reused image still has the faded alpha and shrunken scale of its last flight, so both
        // are set back before it is shown.
        image->setColor(settings.color);
        image->rectTransform()->setAnchoredPosition(p.position);
        image->transform().setLocalScale(glm::vec3(1.f));
        image->object().setActive(true);
    }
}

// Advances one living particle by a frame. `target` is in this element's local space, or null for
// free flight. The image is used unchecked, so the caller must skip particles that have lost
// theirs.
void UiParticles::Step(Particle& p, float dt, const glm::vec2* target) {
    p.age += dt;
    // Until the delay has passed, a particle with a target flies and falls like a free one, which
    // lets the burst spread first.
    const bool homing = target && p.age >= settings.homingDelay;
    if (homing) {
        // Steer the velocity towards the target, speeding up as the flight goes on.
        const glm::vec2 to = *target - p.position;
        const float distance = std::sqrt(to.x * to.x + to.y * to.y);
        // Testing arrival first also keeps the division by distance below away from zero.
        if (distance < kArrivalDistance) {
            p.alive = false;
        } else {
            // Four times the distance, but at least speedMax: with speedMax 700, a particle 300
            // away wants 1200 per second and one 100 away wants 700.
            const float speed = std::max(settings.speedMax, distance * 4.f);
            const glm::vec2 wanted = to / distance * speed;
            // At 60 frames per second the velocity closes 0.15 of the gap each frame. The cap at 1
            // stops a long frame from overshooting the wanted velocity.
            const float blend = std::min(1.f, kHomingGain * dt);
            p.velocity += (wanted - p.velocity) * blend;
        }
    } else {
        p.velocity.y += settings.gravity * dt;
    }
    // A flight to a target is over on arrival; a free one when its life is spent.
    if (!target && p.age >= settings.lifetime) p.alive = false;
    // A limit for particles that keep missing the target: with a lifetime of 0.8 they go after 2.4
    // seconds.
    if (target && p.age >= settings.lifetime * 3.f) p.alive = false;
    engine::Image* image = p.image.get();
    if (!p.alive) {
        image->object().setActive(false);
        return;
    }
    p.position += p.velocity * dt;
    image->rectTransform()->setAnchoredPosition(p.position);
    // With lifetime 0.8 and endSizeFactor 0.4, age 0.4 gives life 0.5 and scale 0.7. Life stops at
    // 1, so a longer homing flight stays at the end size.
    const float life = std::clamp(p.age / settings.lifetime, 0.f, 1.f);
    const float scale = 1.f + (settings.endSizeFactor - 1.f) * life;
    image->transform().setLocalScale(glm::vec3(scale));
    image->transform().rotateZ(p.spin * dt);
    // Homing shards stay bright until they land; free ones fade through their last third.
    const float fade = target ? 1.f : std::clamp((1.f - life) * 3.f, 0.f, 1.f);
    // The fade multiplies the authored alpha, so a translucent colour stays translucent. A free
    // particle at life 0.8 has 0.6 of it left.
    image->setAlpha(settings.color.a * fade);
}

void UiParticles::Update() {
    const float dt = engine().time().unscaledDeltaTime();
    if (_playing && settings.ratePerSecond > 0.f) {
        // Fractions carry over between frames: at 20 per second and 60 frames per second the debt
        // grows by a third each frame, so a particle comes about every third frame.
        _emitDebt += settings.ratePerSecond * dt;
        const int count = static_cast<int>(_emitDebt);
        _emitDebt -= static_cast<float>(count);
        Emit(count);
    }
    glm::vec2 targetLocal(0.f);
    const bool hasTarget = static_cast<bool>(_target);
    if (hasTarget) {
        // The target's layout is applied before its position is read, so that particles aim at
        // where it stands this frame.
        if (auto* rect = _target->getComponent<engine::RectTransform>()) rect->applyLayoutChain();
        targetLocal = glm::vec2(transform().inverseTransformPoint(_target->transform().position()));
    }
    bool anyAlive = false;
    bool hadAlive = false;
    for (Particle& p : _particles) {
        // Noted before the step, so the event is raised only on a frame in which the last living
        // particle dies, not on each idle frame after it.
        hadAlive = hadAlive || (p.alive && p.image);
        if (!p.alive || !p.image) continue;
        Step(p, dt, hasTarget ? &targetLocal : nullptr);
        anyAlive = anyAlive || p.alive;
    }
    // A one-shot effect is still marked as playing after its burst, so the rate must be checked
    // too before more particles are expected.
    const bool emitting = _playing && settings.ratePerSecond > 0.f;
    if (hadAlive && !anyAlive && !emitting) OnLastParticleFinished.invoke();
    if (!anyAlive && settings.deactivateWhenDone && !emitting) {
        _playing = false;
        object().setActive(false);
    }
}

}  // namespace Game::UI
