#pragma once
// Enemies in a scene for the enemy tests and the carving benchmark: the shipped content, enemy data made
// from outlines, and a stand-in prediction world that receives the enemy's double the way the trajectory
// preview will. Free of the test framework so that the benchmark can use it too.
#include <filesystem>
#include <glm/vec2.hpp>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/SoundBank.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/io/JsonReader.h"
#include "engine/io/Resources.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "game/data/AssetFolder.h"
#include "game/data/ContentErrors.h"
#include "game/data/EnemyData.h"
#include "game/data/EnemyDataReader.h"
#include "game/data/GameDataLoader.h"
#include "game/data/GameDatabase.h"
#include "game/data/PatternsData.h"
#include "game/data/PatternsDataReader.h"
#include "game/enemy/EnemyController.h"
#include "game/enemy/EnemyTemplate.h"
#include "game/enemy/PredictionObstacles.h"

namespace Game::Testing {

// The shipped data, loaded once. The sounds are one-sample stand-ins: synthesising the real ones is slow
// and says nothing about enemies.
inline const GameDatabase* ShippedContent() {
    static const std::unique_ptr<GameDatabase> database = [] {
        const engine::Resources resources(engine::Resources::sourceAssetsDir());
        engine::SoundBank sounds;
        for (const auto& file : AssetFolder::List(resources, GameDataLoader::AUDIO_FOLDER)) {
            engine::JsonReader reader(file.relative);
            std::vector<std::string> clips;
            if (reader.parse(resources.readText(file.relative).value_or("")))
                reader.root().read("AudioClips", clips);
            for (const std::string& clip : clips)
                sounds.add(std::make_shared<engine::AudioClip>(clip, 22050, std::vector<float>{0.f}));
        }
        ContentErrors errors(GameDataLoader::RootLabel(resources));
        return GameDataLoader::Load(resources, sounds, errors);
    }();
    return database.get();
}

inline std::string JsonNumbers(const std::vector<glm::vec2>& points) {
    std::ostringstream out;
    out.precision(9);
    for (std::size_t i = 0; i < points.size(); ++i)
        out << (i ? ", " : "") << points[i].x << ", " << points[i].y;
    return out.str();
}

// Texture coordinates laid flat over the square around the outline, as the authored enemies have them.
inline std::vector<glm::vec2> SquareUvs(const std::vector<glm::vec2>& points, glm::vec2 lo, float size) {
    std::vector<glm::vec2> uvs;
    for (const glm::vec2& p : points) uvs.push_back((p - lo) / size);
    return uvs;
}

// Enemy data for an outline (outline order, counter-clockwise) and holes, read as an authored file is.
inline std::shared_ptr<EnemyData> MakeEnemyData(const std::vector<glm::vec2>& outline,
                                                const std::vector<std::vector<glm::vec2>>& holes = {},
                                                int destroyPercentage = 60, float scale = 1.f) {
    glm::vec2 lo(1e30f), hi(-1e30f);
    for (const glm::vec2& p : outline) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    const float size = std::max(hi.x - lo.x, hi.y - lo.y);
    auto mesh = [&](const std::vector<glm::vec2>& points) {
        return "{\"vertices\": [" + JsonNumbers(points) + "], \"uvs\": [" +
               JsonNumbers(SquareUvs(points, lo, size)) + "]}";
    };
    std::string text =
        "{\"_mesh\": " + mesh(outline) + ", \"_haveHoles\": " + (holes.empty() ? "false" : "true");
    if (!holes.empty()) {
        text += ", \"_holesMeshes\": [";
        for (std::size_t i = 0; i < holes.size(); ++i) text += (i ? ", " : "") + mesh(holes[i]);
        text += "]";
    }
    text += ", \"_scale\": " + std::to_string(scale) +
            ", \"_destroyPercentage\": " + std::to_string(destroyPercentage) + ", \"_tint\": \"#80c0ffff\"}";
    engine::JsonReader reader("test enemy");
    auto data = std::make_shared<EnemyData>();
    EnemyDataRefs refs;
    if (reader.parse(text)) {
        auto root = reader.root();
        EnemyDataReader::Read(root, *data, refs);
    }
    if (!reader.ok()) engine::Log::error(reader.errorText());
    return reader.ok() ? data : nullptr;
}

// Rotation patterns from their authored form, e.g.
// {"_patternsExecution": "Repeat", "_patternBlendTime": 0.5, "_enemyPatterns": [{"rotation": "Right", ...}]}
inline std::shared_ptr<PatternsData> MakePatterns(const std::string& json) {
    engine::JsonReader reader("test patterns");
    auto data = std::make_shared<PatternsData>();
    if (reader.parse(json)) {
        auto root = reader.root();
        PatternsDataReader::Read(root, *data);
    }
    if (!reader.ok()) engine::Log::error(reader.errorText());
    return reader.ok() ? data : nullptr;
}

// What the trajectory preview will do with obstacles: a copy placed in a scene with a physics world of its
// own, one per name.
class TestPredictionWorld : public PredictionObstacles {
  public:
    explicit TestPredictionWorld(engine::Engine& engine) : _engine(engine) {
        _scene = engine.scenes().createScene("Prediction");
        engine::Physics2D::createLocalWorld(*_scene, engine);
        engine.services().provide<PredictionObstacles>(this);
    }
    ~TestPredictionWorld() override {
        if (_engine.services().get<PredictionObstacles>() == this)
            _engine.services().provide<PredictionObstacles>(nullptr);
    }
    TestPredictionWorld(const TestPredictionWorld&) = delete;
    TestPredictionWorld& operator=(const TestPredictionWorld&) = delete;

    engine::Object* AddObstacle(const std::string& obstacleName, engine::Object& obstacle) override {
        if (_obstacles.count(obstacleName)) return nullptr;
        engine::Object* copy = _engine.instantiate(obstacle);
        copy->transform().setPosition(obstacle.transform().position());
        copy->transform().setRotation(obstacle.transform().rotation());
        _engine.scenes().moveToScene(copy, _scene);
        _obstacles[obstacleName] = copy;
        return copy;
    }

    engine::Object* Obstacle(const std::string& name) const {
        auto it = _obstacles.find(name);
        return it == _obstacles.end() ? nullptr : it->second.get();
    }
    engine::PhysicsWorld2D& World() { return engine::Physics2D::worldOf(*_scene, _engine); }
    engine::Scene& Scene() { return *_scene; }

  private:
    engine::Engine& _engine;
    engine::Scene* _scene = nullptr;
    std::map<std::string, engine::Ref<engine::Object>> _obstacles;
};

// An engine with a level scene, the enemy templates and a prediction world.
struct EnemyScene {
    EnemyScene() : engine(engine::EngineConfig{}), prediction(nullptr) {
        engine.scenes().registerScene("Level", [](engine::Scene&) {});
        level = engine.scenes().loadScene("Level");
        engine.scenes().setActiveScene(level);
        EnemyTemplate::Register(engine);
        prediction = std::make_unique<TestPredictionWorld>(engine);
    }

    // A new enemy from the template, initialised with the data.
    EnemyController* Spawn(std::shared_ptr<const EnemyData> data,
                           std::shared_ptr<const PatternsData> patterns = {}, glm::vec2 at = {0.f, 0.f}) {
        engine::Object* enemy = engine.templates().instantiate(EnemyTemplate::kName);
        enemy->transform().setPosition(glm::vec3(at, 0.f));
        auto* controller = enemy->getComponent<EnemyController>();
        controller->Init(std::move(data), std::move(patterns));
        return controller;
    }

    engine::PhysicsWorld2D& World() { return engine::Physics2D::mainWorld(engine); }

    engine::Engine engine;
    engine::Scene* level = nullptr;
    std::unique_ptr<TestPredictionWorld> prediction;
};

}  // namespace Game::Testing
