#pragma once

// A fresh Box2D world holding what another one holds: its settings, bodies (type, pose, motion, damping,
// flags, mass) and fixtures (shapes, materials, filters), created in the same order so that both worlds
// list them alike. What a world gathers while stepping (contacts, sleep timers) starts anew, as in a
// world built from scratch. The benchmarks step such a copy of our game's world with Box2D alone.

#include <box2d/box2d.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace bench {

class Box2DWorldCopy {
  public:
    // Where a fixture came in the source's making. Box2D orders new contacts by how its broad phase
    // was built up, so a copy that steps exactly like its source makes the fixtures in the same order.
    using CreationOrder = std::function<std::uint64_t(const b2Fixture&)>;

    // Null when the source holds what is not copied (joints). Without an order, each body's fixtures
    // are made with the body.
    static std::unique_ptr<b2World> make(const b2World& source, const CreationOrder& order = nullptr) {
        if (source.GetJointCount() != 0) return nullptr;
        auto copy = std::make_unique<b2World>(source.GetGravity());
        copy->SetAllowSleeping(source.GetAllowSleeping());
        copy->SetWarmStarting(source.GetWarmStarting());
        copy->SetContinuousPhysics(source.GetContinuousPhysics());
        copy->SetSubStepping(source.GetSubStepping());
        // Box2D puts each new body and fixture at the head of its list: going through them from the
        // tail makes the copy's lists run in the source's order.
        std::vector<std::pair<const b2Fixture*, b2Body*>> fixtures;
        std::vector<std::pair<const b2Body*, b2Body*>> bodies;
        for (const b2Body* body : reversed(source.GetBodyList())) {
            b2Body* made = copyBody(*body, *copy);
            bodies.emplace_back(body, made);
            for (const b2Fixture* fixture : reversed(body->GetFixtureList())) {
                if (order)
                    fixtures.emplace_back(fixture, made);
                else
                    copyFixture(*fixture, *made);
            }
        }
        std::stable_sort(fixtures.begin(), fixtures.end(),
                         [&](const auto& a, const auto& b) { return order(*a.first) < order(*b.first); });
        for (auto [fixture, body] : fixtures) copyFixture(*fixture, *body);
        // Mass as the source set it, which need not follow from the fixtures' densities.
        for (auto [body, made] : bodies) {
            b2MassData mass;
            body->GetMassData(&mass);
            made->SetMassData(&mass);
        }
        return copy;
    }

    // Bodies of two worlds paired up by their place in the lists.
    static std::vector<std::pair<b2Body*, b2Body*>> pairBodies(b2World& a, b2World& b) {
        std::vector<std::pair<b2Body*, b2Body*>> pairs;
        for (b2Body *x = a.GetBodyList(), *y = b.GetBodyList(); x && y; x = x->GetNext(), y = y->GetNext())
            pairs.emplace_back(x, y);
        return pairs;
    }

  private:
    template <typename T>
    static std::vector<const T*> reversed(const T* head) {
        std::vector<const T*> items;
        for (const T* item = head; item; item = item->GetNext()) items.push_back(item);
        return {items.rbegin(), items.rend()};
    }

    static b2Body* copyBody(const b2Body& body, b2World& into) {
        b2BodyDef def;
        def.type = body.GetType();
        def.position = body.GetPosition();
        def.angle = body.GetAngle();
        def.linearVelocity = body.GetLinearVelocity();
        def.angularVelocity = body.GetAngularVelocity();
        def.linearDamping = body.GetLinearDamping();
        def.angularDamping = body.GetAngularDamping();
        def.allowSleep = body.IsSleepingAllowed();
        def.awake = body.IsAwake();
        def.fixedRotation = body.IsFixedRotation();
        def.bullet = body.IsBullet();
        def.enabled = body.IsEnabled();
        def.gravityScale = body.GetGravityScale();
        def.userData = const_cast<b2Body&>(body).GetUserData();
        return into.CreateBody(&def);
    }

    static void copyFixture(const b2Fixture& fixture, b2Body& into) {
        b2FixtureDef def;
        def.shape = fixture.GetShape();  // the world keeps a copy of its own
        def.friction = fixture.GetFriction();
        def.restitution = fixture.GetRestitution();
        def.restitutionThreshold = fixture.GetRestitutionThreshold();
        def.density = fixture.GetDensity();
        def.isSensor = fixture.IsSensor();
        def.filter = fixture.GetFilterData();
        def.userData = const_cast<b2Fixture&>(fixture).GetUserData();
        into.CreateFixture(&def);
    }
};

}  // namespace bench
