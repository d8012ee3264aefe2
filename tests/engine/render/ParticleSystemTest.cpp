/*
 * Checks how a particle component turns its settings into live particles, covering bursts, the
 * cap, looping, seeding, stopping and cloning. The fixture loads an empty scene, tests build an
 * effect in it, and time then advances either through whole engine frames or by stepping one
 * effect directly. Most results are read back as a particle count, so lifetimes are chosen to keep
 * deaths from blurring what was emitted.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/render/ParticleSystem.h"

using namespace engine;

namespace {

class ParticleSystemTest : public ::testing::Test {
  protected:
    ParticleSystemTest() {
        engine.scenes().registerScene("S", [](Scene&) {});
        engine.scenes().loadScene("S");
    }

    ParticleSystem* make(ParticleEmitter::Settings settings, bool active = true) {
        Object* o = Object::create("fx");
        // Inactive until the settings are in place: activation is what starts an effect that plays
        // on awake, so it must not see the defaults.
        o->setActive(false);
        auto* fx = o->addComponent<ParticleSystem>();
        fx->settings() = std::move(settings);
        o->setActive(active);
        return fx;
    }

    // The seed is fixed so that a test can reseed with the same 7 and expect the same particles.
    Engine engine{EngineConfig{.seed = 7}};
};

ParticleEmitter::Settings burst(int count) {
    ParticleEmitter::Settings s;
    s.bursts = {{0.f, count}};
    s.lifetimeMin = s.lifetimeMax = 0.5f;
    return s;
}

}  // namespace

TEST_F(ParticleSystemTest, BurstEmitsItsCountOnceAndParticlesDieAfterTheirLifetime) {
    auto* fx = make(burst(25));
    engine.run(1);
    EXPECT_EQ(fx->particleCount(), 25);
    engine.run(10);
    EXPECT_EQ(fx->particleCount(), 25);  // a burst fires once per cycle
    // At 1/60 s a frame, the 71 frames so far cover about 1.18 s.
    engine.run(60);                      // past the 0.5 s lifetime and the 1 s cycle
    EXPECT_EQ(fx->particleCount(), 0);
    EXPECT_FALSE(fx->isAlive());
}

TEST_F(ParticleSystemTest, MaxParticlesCapsABurst) {
    auto settings = burst(100);
    settings.maxParticles = 10;
    auto* fx = make(settings);
    engine.run(1);
    EXPECT_EQ(fx->particleCount(), 10);
}

TEST_F(ParticleSystemTest, LoopingRateAndBurstsRepeatEachCycle) {
    ParticleEmitter::Settings s;
    s.looping = true;
    s.duration = 0.5f;
    s.rateOverTime = 20.f;
    s.bursts = {{0.25f, 5}};
    // Ten seconds outlasts the 1 s step, so nothing dies and the count equals everything emitted.
    s.lifetimeMin = s.lifetimeMax = 10.f;
    auto* fx = make(s);
    fx->simulate(1.0f);  // two cycles in one long step: 2 × (10 from the rate + 5 from the burst)
    EXPECT_EQ(fx->particleCount(), 30);
}

TEST_F(ParticleSystemTest, SameSeedSameParticles) {
    auto s = burst(5);
    s.speedMin = 1.f;
    s.speedMax = 3.f;
    s.shapeRadius = 0.5f;
    auto* a = make(s);
    engine.run(3);
    const auto first = a->emitter().particles();
    engine.random().reseed(7);
    a->clear();
    a->play();
    for (int i = 0; i < 3; ++i) a->simulate(1.f / 60.f);
    // Fatal on mismatch, because the loop below indexes both lists by the first one's size.
    ASSERT_EQ(a->emitter().particles().size(), first.size());
    for (std::size_t i = 0; i < first.size(); ++i)
        EXPECT_EQ(a->emitter().particles()[i].position, first[i].position);
}

TEST_F(ParticleSystemTest, StopsEmittingWhenStoppedAndDoesNotPlayUntilAsked) {
    auto s = burst(5);
    s.playOnAwake = false;
    auto* fx = make(s);
    engine.run(2);
    EXPECT_EQ(fx->particleCount(), 0);
    fx->play();
    // Stopped before a frame passes, so even the burst at time 0 has not fired; emit() still adds
    // particles directly.
    fx->stop();
    engine.run(2);
    EXPECT_EQ(fx->particleCount(), 0);
    fx->emit(3);
    EXPECT_EQ(fx->particleCount(), 3);
}

TEST_F(ParticleSystemTest, AClonedEffectKeepsItsSettingsButNotTheParticles) {
    auto* fx = make(burst(8));
    engine.run(1);
    Object* copy = engine.instantiate(fx->object());
    auto* twin = copy->getComponent<ParticleSystem>();
    ASSERT_NE(twin, nullptr);
    EXPECT_EQ(twin->particleCount(), 0);
    engine.run(1);
    EXPECT_EQ(twin->particleCount(), 8);  // played on activation, like the original
}
