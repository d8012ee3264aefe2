#pragma once
#include <cstdint>
#include <glm/vec2.hpp>
#include <vector>

namespace engine {

class Collider2D;
class Engine;
class Object;
class PhysicsWorld2D;
class Scene;

// Finds the world that simulates a scene. Scenes share the main world (kept by the persistent
// scene, so it lasts as long as the engine): the game's content is spread over several loaded
// scenes whose objects must meet. A scene given a local world of its own (a private prediction
// scene) is simulated apart, and is stepped by hand like every world. An object moved into
// another scene moves to that scene's world before the next step or query of any world.
class Physics2D {
  public:
    static PhysicsWorld2D& mainWorld(Engine& engine);
    static PhysicsWorld2D& worldOf(Scene& scene, Engine& engine);
    // Through the current engine.
    static PhysicsWorld2D& worldOf(Scene& scene);
    static PhysicsWorld2D& worldOf(const Object& object);

    // Gives the scene a world of its own, starting with the main world's settings; it is
    // destroyed with the scene, after the scene's objects. Returns the existing one if any.
    static PhysicsWorld2D& createLocalWorld(Scene& scene, Engine& engine);
    static PhysicsWorld2D& createLocalWorld(Scene& scene);
    static bool hasLocalWorld(const Scene& scene, const Engine& engine);

    // Queries of the current engine's main world.
    static std::vector<Collider2D*> overlapCircle(const glm::vec2& point, float radius,
                                                  std::uint32_t layerMask = 0xffffffffu);

  private:
    friend class PhysicsWorld2D;
    // Every world of the engine: the main one and each scene's local one.
    static std::vector<PhysicsWorld2D*> allWorlds(Engine& engine);
};

}  // namespace engine
