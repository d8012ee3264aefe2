/*
 * Assembles the enemy's object tree and its explosion effect in code, and registers both builders
 * by name with the engine's templates. Each builder keeps the same order: create the root, switch
 * it off, attach and configure the parts, then switch it on and return it. The two particle
 * helpers only fill in settings on a system that a builder has just added, while its root is still
 * inactive.
 */
#include "game/enemy/EnemyTemplate.h"

#include "engine/core/Engine.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/enemy/ColliderGenerator.h"
#include "game/enemy/CraterTemplates.h"
#include "game/enemy/DiggersFader.h"
#include "game/enemy/EnemyController.h"
#include "game/enemy/EnemyFace.h"
#include "game/enemy/EnemyFeedbacks.h"
#include "game/enemy/EnemyMeshGenerator.h"
#include "game/enemy/EnemyRotationController.h"
#include "game/pools/DiggersPooler.h"
#include "game/pools/FxLifetime.h"

namespace Game {
namespace {

// At 10 particles a second, each living at most 2.6 seconds, about 26 are alive at once, well
// below the cap of 60. A higher rate or longer life has to be checked against that cap.
void SetUpGravityFx(engine::ParticleSystem& fx) {
    auto& s = fx.settings();
    s.looping = true;
    s.playOnAwake = true;
    s.duration = 2.f;
    s.rateOverTime = 10.f;
    s.lifetimeMin = 1.6f;
    s.lifetimeMax = 2.6f;
    s.speedMin = 0.15f;
    s.speedMax = 0.45f;
    s.shapeRadius = 3.4f;
    s.startSize = 0.16f;
    s.endSize = 0.02f;
    s.startColor = engine::Color(1.f, 1.f, 1.f, 0.45f);
    s.endColor = engine::Color(1.f, 1.f, 1.f, 0.f);
    s.maxParticles = 60;
    fx.setSortingOrder(-1);
}

void SetUpExplosion(engine::ParticleSystem& fx) {
    auto& s = fx.settings();
    s.looping = false;
    s.playOnAwake = false;
    s.duration = 1.f;
    // The bursts overlap: the 30 particles at 0.08 seconds join the first 70, whose shortest life
    // is 0.5 seconds, so 100 are alive together and the cap of 120 has to stay above that.
    s.bursts = {{0.f, 70}, {0.08f, 30}};
    s.lifetimeMin = 0.5f;
    s.lifetimeMax = 1.2f;
    s.speedMin = 2.f;
    s.speedMax = 7.f;
    s.shapeRadius = 1.2f;
    s.startSize = 0.55f;
    s.endSize = 0.05f;
    s.startColor = engine::Color::fromHex(0xffd27aff);
    s.endColor = engine::Color::fromHex(0xff4a1a00);
    s.gravity = glm::vec3(0.f, -3.f, 0.f);
    s.maxParticles = 120;
    fx.setSortingOrder(5);
}

}  // namespace

engine::Object* EnemyTemplate::Build(engine::Object* parent) {
    engine::Object* enemy = engine::Object::create(kName, parent);
    // Built inactive so that every part wakes with its siblings and children already in place.
    enemy->setActive(false);
    enemy->addComponent<EnemyController>();
    enemy->addComponent<EnemyFeedbacks>();

    engine::Object* rotation = engine::Object::create(kRotation, enemy);
    rotation->addComponent<EnemyRotationController>();
    rotation->addComponent<engine::Rigidbody2D>()->setBodyType(engine::RigidbodyType2D::Kinematic);

    engine::Object* body = engine::Object::create(kBody, rotation);
    body->addComponent<engine::MeshRenderer>();
    body->addComponent<EnemyMeshGenerator>();
    body->addComponent<engine::PolygonCollider2D>();
    body->addComponent<ColliderGenerator>();
    engine::Object::create(kFace, body)->addComponent<EnemyFace>();

    engine::Object* diggers = engine::Object::create(kDiggers, rotation);
    // The pools are set before the tree is switched on, so the pooler has them by the time it
    // wakes.
    diggers->addComponent<DiggersPooler>()->SetPools(CraterTemplates::Pools());
    diggers->addComponent<DiggersFader>();

    // Parented to the enemy rather than to the rotation object, so the emitter does not turn with
    // the body.
    SetUpGravityFx(*engine::Object::create(kGravityFx, enemy)->addComponent<engine::ParticleSystem>());

    enemy->setActive(true);
    return enemy;
}

engine::Object* EnemyTemplate::BuildExplosionFx(engine::Object* parent) {
    engine::Object* fx = engine::Object::create(kExplosionFx, parent);
    fx->setActive(false);
    SetUpExplosion(*fx->addComponent<engine::ParticleSystem>());
    fx->addComponent<FxLifetime>(FxLifetime::WhenDone::Destroy);
    fx->setActive(true);
    return fx;
}

void EnemyTemplate::Register(engine::Engine& engine) {
    CraterTemplates::Register(engine);
    engine.templates().add(kExplosionFx, &EnemyTemplate::BuildExplosionFx);
    engine.templates().add(kName, &EnemyTemplate::Build);
}

}  // namespace Game
