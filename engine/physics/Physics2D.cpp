/*
 * Chooses which physics world serves a scene. A scene with its own attached world uses that one,
 * and the others fall back to the world attached to the persistent scene. Lookups bind the world
 * to the engine before returning it.
 */
#include "engine/physics/Physics2D.h"

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld2D.h"

namespace engine {

PhysicsWorld2D& Physics2D::mainWorld(Engine& engine) {
    auto& world = engine.scenes().persistentScene()->attachment<PhysicsWorld2D>();
    world.bind(engine);
    return world;
}

PhysicsWorld2D& Physics2D::worldOf(Scene& scene, Engine& engine) {
    // The persistent scene's world is the main one, so it is never treated as local.
    if (&scene != engine.scenes().persistentScene())
        if (auto* local = scene.findAttachment<PhysicsWorld2D>()) {
            local->bind(engine);
            return *local;
        }
    return mainWorld(engine);
}

PhysicsWorld2D& Physics2D::worldOf(Scene& scene) {
    return worldOf(scene, Engine::current());
}

PhysicsWorld2D& Physics2D::worldOf(const Object& object) {
    return worldOf(*object.scene(), object.engine());
}

PhysicsWorld2D& Physics2D::createLocalWorld(Scene& scene, Engine& engine) {
    if (&scene == engine.scenes().persistentScene()) return mainWorld(engine);
    // An existing world is returned as it is; its settings are not copied again.
    if (auto* existing = scene.findAttachment<PhysicsWorld2D>()) return *existing;
    PhysicsWorld2D& main = mainWorld(engine);
    auto& world = scene.attachment<PhysicsWorld2D>();
    world.bind(engine);
    // Settings are copied before any object arrives, so the first shapes are already filtered by
    // the right layer masks.
    world.copySettingsFrom(main);
    // Objects already in the scene were simulated by the main world until now.
    main.adoptStrays();
    return world;
}

PhysicsWorld2D& Physics2D::createLocalWorld(Scene& scene) {
    return createLocalWorld(scene, Engine::current());
}

bool Physics2D::hasLocalWorld(const Scene& scene, const Engine& engine) {
    return &scene != const_cast<Engine&>(engine).scenes().persistentScene() &&
           scene.findAttachment<PhysicsWorld2D>() != nullptr;
}

std::vector<Collider2D*> Physics2D::overlapCircle(const glm::vec2& point, float radius,
                                                  std::uint32_t layerMask) {
    return mainWorld(Engine::current()).overlapCircle(point, radius, layerMask);
}

std::vector<PhysicsWorld2D*> Physics2D::allWorlds(Engine& engine) {
    std::vector<PhysicsWorld2D*> worlds;
    // Uses findAttachment so that listing the worlds does not create one.
    if (auto* main = engine.scenes().persistentScene()->findAttachment<PhysicsWorld2D>())
        worlds.push_back(main);
    for (Scene* scene : engine.scenes().loadedScenes())
        if (auto* local = scene->findAttachment<PhysicsWorld2D>()) worlds.push_back(local);
    return worlds;
}

}  // namespace engine
