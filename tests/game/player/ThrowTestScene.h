#pragma once
// The playfield of a level without its screens, for the throwing, blob and prediction tests and benchmarks:
// an enemy with its attraction zone, the thrower below it, the trajectory preview and an orthographic
// camera, with stand-in rules of play. Free of the test framework so that the benchmarks can use it too.
#include <cmath>
#include <functional>
#include <glm/vec2.hpp>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "camera/CameraManager.h"
#include "engine/core/Engine.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/render/Camera.h"
#include "game/blob/Attractor.h"
#include "game/blob/AttractorTemplate.h"
#include "game/blob/Blob.h"
#include "game/blob/BlobLayers.h"
#include "game/blob/BlobTemplate.h"
#include "game/enemy/EnemyController.h"
#include "game/enemy/EnemyTemplate.h"
#include "game/player/PlayState.h"
#include "game/player/PlayerController.h"
#include "game/player/ThrowerTemplate.h"
#include "game/pools/BlobsPooler.h"
#include "game/prediction/PredictionManager.h"
#include "game/prediction/PredictionTemplate.h"
#include "input/TouchInputHandler.h"
#include "save/PlayerSave.h"
#include "save/SaveMaster.h"
#include "tests/game/enemy/EnemyTestSupport.h"

namespace Game::Testing {

// The level's rules reduced to what throwing asks: play on or off, blobs left, one less per throw.
class TestPlayState : public PlayState {
  public:
    explicit TestPlayState(engine::Engine& engine) : _engine(engine) {
        engine.services().provide<PlayState>(this);
    }
    ~TestPlayState() override {
        if (_engine.services().get<PlayState>() == this) _engine.services().provide<PlayState>(nullptr);
    }
    TestPlayState(const TestPlayState&) = delete;
    TestPlayState& operator=(const TestPlayState&) = delete;

    bool IsGameStarted() const override { return started; }
    int BlobLeft() const override { return blobsLeft; }
    void RegisterSpawner(PlayerController& spawner) override {
        ++registrations;
        thrown = spawner.OnBlobThrown.connect([this] {
            ++throws;
            if (started) --blobsLeft;
        });
    }

    bool started = true;
    int blobsLeft = 20;
    int throws = 0;
    int registrations = 0;
    engine::ScopedConnection thrown;

  private:
    engine::Engine& _engine;
};

// A round enemy body of `radius` (outline counter-clockwise), as authored data.
inline std::shared_ptr<EnemyData> RoundEnemy(float radius = 2.f, int points = 64) {
    std::vector<glm::vec2> outline;
    for (int i = 0; i < points; ++i) {
        const float a = 2.f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(points);
        outline.emplace_back(radius * std::cos(a), radius * std::sin(a));
    }
    return MakeEnemyData(outline);
}

struct ThrowSceneOptions {
    std::shared_ptr<const EnemyData> enemy;  // a round enemy of radius 2 when not given
    std::shared_ptr<const PatternsData> patterns;
    glm::vec2 enemyPosition{0.f, 2.f};
    glm::vec2 throwerPosition{0.f, -6.f};
    std::vector<BlobFamily> squad{BlobFamily::Fire, BlobFamily::Fire, BlobFamily::Fire};
    float cameraSize = 8.f;
    int screenWidth = 540;
    int screenHeight = 960;
    bool initThrower = true;
};

// Everything a level's game scene holds for throwing, built in the order the game scene builds it.
struct ThrowScene {
    explicit ThrowScene(ThrowSceneOptions options = {})
        : engine(engine::EngineConfig{}),
          rules(engine),
          saves(std::make_unique<BrannicTools::Core::Save::SaveMaster>()) {
        playerSave = static_cast<BrannicTools::Core::Save::PlayerSave*>(
            &saves->AddSave(std::make_unique<BrannicTools::Core::Save::PlayerSave>()));
        saves->Initialize();
        BrannicTools::TouchInput::TouchInputHandler::ResetManager();
        engine.screen().width = options.screenWidth;
        engine.screen().height = options.screenHeight;
        engine.scenes().registerScene("Game", [](engine::Scene&) {});
        game = engine.scenes().loadScene("Game");
        engine.scenes().setActiveScene(game);
        database = ShippedContent();
        EnemyTemplate::Register(engine);
        if (database) BlobTemplate::Register(engine, *database);

        engine::Object* cameraObject = engine.createObject("Main Camera");
        cameraObject->setTag(engine::Camera::MAIN_CAMERA_TAG);
        cameraObject->transform().setPosition({0.f, 0.f, -10.f});
        camera = cameraObject->addComponent<engine::Camera>();
        camera->setOrthographic(true);
        camera->setOrthographicSize(options.cameraSize);
        cameraObject->addComponent<BrannicTools::CameraManager::CameraManager>();

        prediction = PredictionTemplate::Build(nullptr)->getComponent<PredictionManager>();

        engine::Object* enemyObject = engine.templates().instantiate(EnemyTemplate::kName);
        enemyObject->transform().setPosition(glm::vec3(options.enemyPosition, 0.f));
        attractor = AttractorTemplate::Attach(*enemyObject);
        enemy = enemyObject->getComponent<EnemyController>();
        enemy->Init(options.enemy ? options.enemy : RoundEnemy(), options.patterns);

        engine::Object* throwerObject = ThrowerTemplate::Build(nullptr, database);
        throwerObject->transform().setPosition(glm::vec3(options.throwerPosition, 0.f));
        thrower = throwerObject->getComponent<PlayerController>();
        if (options.initThrower) thrower->Init(options.squad, false, glm::vec3(0.f), true);
        // Wake and start everything; the first prediction comes half a second after the set-up.
        engine.run(1);
    }

    // Seconds of play at 60 frames a second.
    void Run(float seconds) { engine.run(static_cast<int>(std::lround(seconds * 60.f)), 1.f / 60.f); }

    // A blob of the family and level taken from the pools into play at `position`: on the layer "Blobs",
    // attracted when asked, at rest.
    Blob* PlaceBlob(BlobFamily family, int level, glm::vec2 position, bool attracted = true) {
        Blob* blob = thrower->GetPooledBlob(family, level);
        if (!blob) return nullptr;
        blob->ResetState(false);
        blob->SetPooled(true);
        blob->Init(thrower->PhysicsData());
        blob->object().setLayer(BlobLayers::Blobs(engine));
        blob->transform().setPosition(glm::vec3(position, 0.f));
        blob->object().setActive(true);
        if (attracted) {
            blob->RegisterEnemy(enemy);
            blob->RegisterAttractor(attractor);
        }
        return blob;
    }

    // The screen point (pixels, origin bottom left) over a world point.
    glm::vec2 ScreenOf(glm::vec2 world) const {
        return glm::vec2(camera->worldToScreenPoint(glm::vec3(world, 0.f)));
    }

    engine::PhysicsWorld2D& MainWorld() { return engine::Physics2D::mainWorld(engine); }
    engine::Object* Holder() const { return attractor->BlobParent(); }

    engine::Engine engine;
    TestPlayState rules;
    // The player's saved record, as the thrower reads the squad's upgrades from it.
    std::unique_ptr<BrannicTools::Core::Save::SaveMaster> saves;
    BrannicTools::Core::Save::PlayerSave* playerSave = nullptr;
    const GameDatabase* database = nullptr;
    engine::Scene* game = nullptr;
    engine::Camera* camera = nullptr;
    PredictionManager* prediction = nullptr;
    Attractor* attractor = nullptr;
    EnemyController* enemy = nullptr;
    PlayerController* thrower = nullptr;
};

}  // namespace Game::Testing
