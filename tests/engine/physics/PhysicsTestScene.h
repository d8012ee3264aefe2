/*
 * Gives the physics tests a fresh engine with one scene, short builders for a slab and a ball, and
 * a component that logs the contact hooks it hears. A test builds its bodies, moves the main world
 * on with step() and then reads positions or the log. step() runs the physics alone, so work left
 * for the end of an engine frame, such as destroying objects, waits until the test calls
 * engine.frame() itself.
 */
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/ContactListener2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace physics_test {

using namespace engine;

// Sixty steps make one simulated second, which is how the step counts in the tests are chosen.
constexpr float STEP = 1.f / 60.f;

// Records the contact hooks it hears, with the world's step count at the time.
struct ContactLog : Component, ContactListener2D {
    struct Entry {
        std::string what;
        // Held as a Ref and not a plain pointer, so a test can still read it after the other
        // collider was destroyed, and finds null.
        Ref<Collider2D> other;
        // Filled for enter and stay; empty for exits and triggers.
        std::vector<ContactPoint2D> contacts;
        glm::vec2 relativeVelocity{0.f};
    };
    std::vector<Entry> entries;
    // Optional extra action for a test, run on enter only. A test that needs the step number reads
    // it from the world in here.
    std::function<void(const Collision2D&)> onEnter;

    bool wantsStay2D() const override { return true; }

    void OnCollisionEnter2D(const Collision2D& c) override {
        entries.push_back({"enter", c.collider(), c.contacts(), c.relativeVelocity()});
        // Comes after the entry is stored, because the callback may destroy objects or unload the
        // whole scene.
        if (onEnter) onEnter(c);
    }
    void OnCollisionStay2D(const Collision2D& c) override {
        entries.push_back({"stay", c.collider(), c.contacts(), c.relativeVelocity()});
    }
    void OnCollisionExit2D(const Collision2D& c) override {
        entries.push_back({"exit", c.collider(), {}, {}});
    }
    void OnTriggerEnter2D(Collider2D* other) override { entries.push_back({"trigger-enter", other, {}, {}}); }
    void OnTriggerStay2D(Collider2D* other) override { entries.push_back({"trigger-stay", other, {}, {}}); }
    void OnTriggerExit2D(Collider2D* other) override { entries.push_back({"trigger-exit", other, {}, {}}); }

    // Compares the whole word, so "enter" does not count a "trigger-enter".
    int count(const std::string& what) const {
        int n = 0;
        for (const auto& e : entries) n += e.what == what;
        return n;
    }
    // Returns the earliest match, or null when there is none. The pointer goes into the vector, so
    // it must not be used after a later hook has added an entry.
    const Entry* first(const std::string& what) const {
        for (const auto& e : entries)
            if (e.what == what) return &e;
        return nullptr;
    }
};

// An engine with one loaded scene, and builders for the usual bodies.
class Physics2DTest : public ::testing::Test {
  protected:
    Physics2DTest() { scene = engine.scenes().createScene("Level"); }

    PhysicsWorld2D& world() { return Physics2D::mainWorld(engine); }

    // Steps the main world only; a local world has to be simulated by the test.
    void step(int steps = 1) {
        for (int i = 0; i < steps; ++i) static_cast<void>(world().simulate(STEP));
    }

    // A static slab whose top edge is y = 0, as one chain-loop path wound as given.
    PolygonCollider2D* ground(bool counterClockwise = true, Object* parent = nullptr) {
        std::vector<glm::vec2> path = {{-10.f, -1.f}, {10.f, -1.f}, {10.f, 0.f}, {-10.f, 0.f}};
        if (!counterClockwise) std::reverse(path.begin(), path.end());
        Object* o = engine.createObject("Ground", parent);
        // No rigidbody is added, which makes the slab static unless a parent or the test brings
        // one.
        auto* polygon = o->addComponent<PolygonCollider2D>();
        polygon->setPath(0, path);
        return polygon;
    }

    // A dynamic ball of radius 0.5.
    Rigidbody2D* ball(const glm::vec2& at, Object* parent = nullptr, const std::string& name = "Ball") {
        Object* o = engine.createObject(name, parent);
        // The position is in world space, also under a parent that is moved, turned or scaled.
        o->transform().setPosition(glm::vec3(at, 0.f));
        auto* body = o->addComponent<Rigidbody2D>();
        o->addComponent<CircleCollider2D>()->setRadius(0.5f);
        return body;
    }

    Engine engine;
    Scene* scene = nullptr;
};

}  // namespace physics_test
