#pragma once
#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Ref.h"
#include "game/data/BlobPhysicsData.h"
#include "game/enemy/PredictionObstacles.h"

namespace engine {
class Collider2D;
class LineRenderer;
class PhysicsWorld2D;
class Scene;
}  // namespace engine

namespace Game {

class DummyBlob;

// The dotted path of the throw being aimed, and the stepping of the game's 2D physics.
//
// The path is not computed: a proxy body is thrown in a private physics world (the scene "Prediction")
// holding copies of the obstacles, the enemy's double with its attraction zone, and its flight is recorded
// step by step until it touches something or the step limit is reached.
//
// Nothing advances a physics world by itself, so this is also what steps the main world, once per fixed
// step, after every component has added its forces for that step (hence its late execution order).
class PredictionManager : public engine::Cloneable<PredictionManager>, public PredictionObstacles {
  public:
    static constexpr const char* PREDICTION_SCENE_NAME = "Prediction";
    static constexpr const char* DUMMY_BLOB_NAME = "DummyBlob";
    // 3.2 seconds of flight at the default fixed step: a throw reaches any enemy well within it.
    static constexpr int kDefaultMaxIterations = 160;
    // Long enough for the proxy to leave every contact and trigger before and after it is put back.
    static constexpr float kSettleSeconds = 10.f;
    // After the components that add forces in their fixed step.
    static constexpr int kExecutionOrder = 1000;

    PredictionManager() = default;
    // A copy keeps its settings; it builds its own prediction world.
    PredictionManager(const PredictionManager& other)
        : Cloneable(other), _maxIterations(other._maxIterations) {}

    // The first manager activated.
    static PredictionManager* Instance() { return _instance.get(); }

    // The renderer of the path (found on this object or its children when not given).
    void SetLineRenderer(engine::LineRenderer* line);
    engine::LineRenderer* Line() const { return _lineRenderer.get(); }
    int MaxIterations() const { return _maxIterations; }
    void SetMaxIterations(int iterations) { _maxIterations = iterations < 0 ? 0 : iterations; }

    // A copy of `obstacle` at its world placement in the prediction world, its first renderer switched off;
    // null when an obstacle of that name is already there.
    engine::Object* AddObstacle(const std::string& obstacleName, engine::Object& obstacle) override;

    // Recomputes and draws the path of a throw from `currentPosition` (x and y) with the upward impulse
    // `force`. At most one prediction runs per frame: a second request in the same frame is kept, and runs
    // at the end of the next frame unless a newer request replaces it first.
    void Predict(glm::vec3 currentPosition, float force, const BlobPhysicsData& blobPhysicsData);
    // Removes every point of the path.
    void Reset();
    // Shows or hides the path (its points stay).
    void Enable();
    void Disable();
    // The proxy's body mass; a throw is an impulse, so the path is a blob's only at that blob's mass.
    void UpdateDummyBlobMass(float blobLv1Mass);

    // Predictions computed so far.
    std::int64_t PredictionCount() const { return _predictionCount; }
    DummyBlob* Dummy() const { return _dummyBlob.get(); }
    engine::Scene* PredictionScene() const;
    engine::PhysicsWorld2D* PredictionWorld() const;
    engine::PhysicsWorld2D* MainWorld() const;
    bool HasObstacle(std::string_view obstacleName) const;
    // A stable 64-bit FNV-1a hash of the name.
    static std::uint64_t ObstacleKey(std::string_view obstacleName);

    int executionOrder() const override { return kExecutionOrder; }
    void Awake() override;
    void FixedUpdate() override;
    void LateUpdate() override;
    void OnDestroy() override;

  private:
    struct Request {
        glm::vec3 position;
        float force;
        BlobPhysicsData data;
    };
    void Run(const Request& request);

    engine::Ref<engine::LineRenderer> _lineRenderer;
    int _maxIterations = kDefaultMaxIterations;
    engine::Scene* _currentScene = nullptr;
    engine::Lifetime _currentSceneLife;
    engine::PhysicsWorld2D* _currentPhysicsScene = nullptr;
    engine::Lifetime _currentPhysicsLife;
    engine::Scene* _predictionScene = nullptr;
    engine::Lifetime _predictionSceneLife;
    engine::PhysicsWorld2D* _predictionPhysicsScene = nullptr;
    engine::Lifetime _predictionPhysicsLife;
    std::map<std::uint64_t, engine::Ref<engine::Collider2D>> _dummyObstacles;
    engine::Ref<DummyBlob> _dummyBlob;

    std::int64_t _lastPredictedFrame = -1;
    std::optional<Request> _pending;
    std::int64_t _predictionCount = 0;

    static inline engine::Ref<PredictionManager> _instance;
};

}  // namespace Game
