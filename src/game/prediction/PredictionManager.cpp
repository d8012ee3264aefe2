/*
 * Advances the main physics world once per fixed step and traces an aimed throw by flying a proxy
 * through a second, private world. Awake binds the two worlds and creates the proxy, AddObstacle
 * fills the private one with copies, and Predict either calls Run at once or parks a request for
 * LateUpdate to pass on. Run writes the flight point by point into the line renderer. Worlds and
 * scenes are raw pointers paired with lifetimes, so they are reached through accessors that give
 * null once the lifetime has expired.
 */
#include "game/prediction/PredictionManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/LineRenderer.h"
#include "game/blob/BlobLayers.h"
#include "game/prediction/DummyBlob.h"

namespace Game {

std::uint64_t PredictionManager::ObstacleKey(std::string_view obstacleName) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const char c : obstacleName) {
        // The cast stops a byte of 0x80 or more from sign-extending into the upper bits where char
        // is signed, so a name gets the same key on every platform.
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    return hash;
}

void PredictionManager::SetLineRenderer(engine::LineRenderer* line) {
    _lineRenderer = line;
}

void PredictionManager::Awake() {
    // Looked up before the instance check, so that a manager that stays inert can still clear,
    // show and hide its own line.
    if (!_lineRenderer) _lineRenderer = object().getComponentInChildren<engine::LineRenderer>(true);
    // A second manager alive at once (a game scene loaded before the last one went) stays inert: two would
    // step the main world twice per step and share one prediction scene.
    if (_instance) {
        engine::Log::warning("[Prediction] a second PredictionManager on '" + object().name() +
                             "' stays inactive");
        // Both worlds stay null from here, so Run gives up before it counts a prediction and
        // AddObstacle fails with an error.
        return;
    }
    _instance = this;
    engine().services().provide<PredictionObstacles>(this);
    if (!_lineRenderer) _lineRenderer = object().getComponentInChildren<engine::LineRenderer>(true);

    // The engine never steps a physics world on its own: from here on the main world moves only when this
    // manager's fixed step advances it, and the prediction world only inside Predict.
    engine::Engine& e = engine();
    _currentScene = e.scenes().activeScene();
    if (!_currentScene) _currentScene = object().scene();
    _currentSceneLife = _currentScene->lifetime();
    engine::PhysicsWorld2D& main = engine::Physics2D::worldOf(*_currentScene, e);
    BlobLayers::ApplyCollisionMatrix(e, main);
    _currentPhysicsScene = &main;
    _currentPhysicsLife = main.lifetime();

    _predictionScene = e.scenes().createScene(PREDICTION_SCENE_NAME);
    _predictionSceneLife = _predictionScene->lifetime();
    engine::PhysicsWorld2D& prediction = engine::Physics2D::createLocalWorld(*_predictionScene, e);
    // The same matrix as the main world, or the proxy would hit or pass through layers that a real
    // blob does not.
    BlobLayers::ApplyCollisionMatrix(e, prediction);
    _predictionPhysicsScene = &prediction;
    _predictionPhysicsLife = prediction.lifetime();

    engine::Object* proxy = e.createObjectIn(*_predictionScene, DUMMY_BLOB_NAME);
    _dummyBlob = proxy->addComponent<DummyBlob>();
}

void PredictionManager::OnDestroy() {
    if (_instance.get() == this) {
        _instance.reset();
        // Withdrawn only while it still points here, so a provider registered later is left in
        // place.
        if (engine().services().get<PredictionObstacles>() == this)
            engine().services().provide<PredictionObstacles>(nullptr);
    }
    // Only the scene this manager made: a later manager may already have one of the same name.
    if (engine::Scene* scene = PredictionScene();
        scene && engine().scenes().getSceneByName(PREDICTION_SCENE_NAME) == scene)
        engine().scenes().unloadScene(PREDICTION_SCENE_NAME);
    _predictionScene = nullptr;
    _predictionPhysicsScene = nullptr;
}

engine::Scene* PredictionManager::PredictionScene() const {
    // The lifetime is tested first because the scene can be unloaded elsewhere while the pointer
    // still holds its old address.
    return _predictionSceneLife.expired() ? nullptr : _predictionScene;
}

engine::PhysicsWorld2D* PredictionManager::PredictionWorld() const {
    return _predictionPhysicsLife.expired() ? nullptr : _predictionPhysicsScene;
}

engine::PhysicsWorld2D* PredictionManager::MainWorld() const {
    return _currentPhysicsLife.expired() ? nullptr : _currentPhysicsScene;
}

void PredictionManager::FixedUpdate() {
    if (_instance.get() != this) return;
    if (engine::PhysicsWorld2D* main = MainWorld())
        static_cast<void>(main->simulate(engine().time().fixedDeltaTime()));
}

engine::Object* PredictionManager::AddObstacle(const std::string& obstacleName, engine::Object& obstacle) {
    const std::uint64_t key = ObstacleKey(obstacleName);
    // Entries are not erased, so a name stays taken for as long as this manager lives.
    if (_dummyObstacles.count(key)) return nullptr;
    engine::Scene* scene = PredictionScene();
    if (!scene) {
        engine::Log::error("[Prediction] no prediction world for the obstacle " + obstacleName);
        return nullptr;
    }
    engine::Object* copy = engine().instantiate(obstacle);
    copy->transform().setPosition(obstacle.transform().position());
    copy->transform().setRotation(obstacle.transform().rotation());
    // World scale goes into the local one, so the copy keeps its size without the original's
    // parents: 0.5 under a parent of 2 becomes 1.
    copy->transform().setLocalScale(obstacle.transform().lossyScale());
    // The copy only collides: it must never show.
    if (auto* renderer = copy->getComponentInChildren<engine::Renderer>(true)) renderer->setEnabled(false);
    engine().scenes().moveToScene(copy, scene);
    _dummyObstacles[key] = copy->getComponent<engine::Collider2D>();
    return copy;
}

bool PredictionManager::HasObstacle(std::string_view obstacleName) const {
    return _dummyObstacles.count(ObstacleKey(obstacleName)) > 0;
}

void PredictionManager::Predict(glm::vec3 currentPosition, float force,
                                const BlobPhysicsData& blobPhysicsData) {
    const Request request{currentPosition, force, blobPhysicsData};
    // With three requests in frame 10, the first runs, the second is parked and the third
    // overwrites it. LateUpdate still sees frame 10 and waits, then runs the third in frame 11.
    if (engine().time().frameCount() == _lastPredictedFrame) {
        _pending = request;
        return;
    }
    // A request parked earlier is older than this one and would otherwise redraw a stale path.
    _pending.reset();
    Run(request);
}

void PredictionManager::LateUpdate() {
    if (!_pending || engine().time().frameCount() == _lastPredictedFrame) return;
    const Request request = *_pending;
    _pending.reset();
    Run(request);
}

void PredictionManager::Run(const Request& request) {
    engine::PhysicsWorld2D* world = PredictionWorld();
    DummyBlob* proxy = _dummyBlob.get();
    if (!world || !MainWorld() || !proxy) return;
    // Set only once a run is certain, so an attempt without a world does not use up the frame.
    _lastPredictedFrame = engine().time().frameCount();
    ++_predictionCount;

    // Out of whatever the last prediction left it touching, at rest at the start, and not attracted: the
    // zone reports its entry afresh once the proxy is thrown into it.
    static_cast<void>(world->simulate(kSettleSeconds));
    proxy->Reset(request.data, glm::vec2(request.position));
    static_cast<void>(world->simulate(kSettleSeconds));
    proxy->Throw(request.force);

    engine::LineRenderer* line = _lineRenderer.get();
    engine::Rigidbody2D* body = proxy->Body();
    // Makes room for the longest path, so each index written below exists; the count is cut to the
    // points recorded afterwards.
    if (line) line->setPositionCount(_maxIterations);
    // The step the main world uses, so that the traced flight is integrated like the real one.
    const float step = engine().time().fixedDeltaTime();
    int i = 0;
    for (; i < _maxIterations; ++i) {
        if (!world->simulate(step)) break;  // logged; the path ends where it is
        proxy->PhysicsUpdate();
        // Tested before the point is stored: a contact during the 41st step leaves i at 40 and a
        // path of points 0 to 39.
        if (proxy->Collided()) break;
        if (line && body) line->setPosition(i, glm::vec3(body->position(), request.position.z));
    }
    if (line) line->setPositionCount(i);
}

void PredictionManager::Reset() {
    if (engine::LineRenderer* line = _lineRenderer.get()) line->setPositionCount(0);
    // Without this a parked request would draw the path again in a later LateUpdate.
    _pending.reset();
}

void PredictionManager::Enable() {
    if (engine::LineRenderer* line = _lineRenderer.get()) line->setEnabled(true);
}

void PredictionManager::Disable() {
    if (engine::LineRenderer* line = _lineRenderer.get()) line->setEnabled(false);
}

void PredictionManager::UpdateDummyBlobMass(float blobLv1Mass) {
    // The mass is not remembered here, so a call made before the proxy exists has no effect.
    if (DummyBlob* proxy = _dummyBlob.get()) proxy->SetMass(blobLv1Mass);
}

}  // namespace Game
