#include "app/GameSceneAuthoring.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/CapsuleAreaAuthoring.h"
#include "audio/AudioManager.h"
#include "camera/CameraManager.h"
#include "camera/ManagedCamera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/blob/AttractorTemplate.h"
#include "game/blob/BlobTemplate.h"
#include "game/data/GameDatabase.h"
#include "game/enemy/EnemyController.h"
#include "game/enemy/EnemyTemplate.h"
#include "game/level/BackdropFit.h"
#include "game/level/GameManager.h"
#include "game/level/GameScene.h"
#include "game/player/PlayerController.h"
#include "game/player/ThrowerTemplate.h"
#include "game/prediction/PredictionTemplate.h"

namespace app {
namespace {

using BrannicTools::CameraManager::CameraManager;
using BrannicTools::CameraManager::ManagedCamera;

constexpr engine::Color kSkyFallback = engine::Color::fromHex(0x1b1f3aff);
// The backdrop's art is drawn for a 540 x 960 view: 9 x 16 world units at the play view's scale.
constexpr glm::vec2 kBackdropSize{9.f, 16.f};
constexpr float kBackdropDepth = 3.f;
// The squad stands below the playfield, seen from the home view only.
constexpr float kSquadHeight = -11.f;
constexpr float kSquadSpacing = 2.2f;
constexpr float kSquadViewHalfHeight = 6.f;
// The squad view's top edge, just below the thrower's waiting blob.
constexpr float kSquadViewTop = kSquadHeight - 1.4f + kSquadViewHalfHeight;
// Half the width the squad view must show: the outer level pills (and the mission caption) with a margin.
constexpr float kSquadRowHalfWidth = 3.5f;
constexpr float kSquadAnchorScale = 3.f;
// The level pills: wide enough for a two-digit level with room on both sides, a little apart from each other.
constexpr glm::vec2 kLevelPill{200.f, 70.f};
constexpr glm::vec2 kMissionPill{560.f, 100.f};
constexpr float kPillPadding = 18.f;
// Where the home view looks and how much of the world it shows above and below that point: the level pills
// stay clear of the play pill raised over the tab bar, on the squat tablet screens too.
constexpr float kHomeViewHeight = -4.9f;
constexpr float kHomeViewHalfHeight = 11.7f;
constexpr engine::Color kLabelPill = engine::Color::fromHex(0x1a1438b8);

// The distance at which a perspective view shows the same plane as the flat play view.
float MatchingDistance(float halfHeight) {
    return halfHeight / std::tan(glm::radians(GameSceneAuthoring::kFieldOfView) * 0.5f);
}

engine::Object* VirtualCamera(const char* name, glm::vec3 position, float orthographicSize, bool current) {
    engine::Object* object = engine::Object::create(name);
    object->transform().setPosition(position);
    auto* vcam = object->addComponent<engine::VirtualCamera>();
    vcam->lens.fieldOfView = GameSceneAuthoring::kFieldOfView;
    vcam->lens.orthographicSize = orthographicSize;
    auto* managed = object->addComponent<ManagedCamera>();
    managed->setCurrentAtAwake = current;
    return object;
}

void BuildCameras(engine::Engine& engine) {
    // The real camera is made by the first game scene and kept (the camera manager is a lasting service);
    // later loads of the scene find it.
    if (!CameraManager::Instance()) {
        engine::Object* cameraObject = engine.createObject("Main Camera");
        cameraObject->setTag(engine::Camera::MAIN_CAMERA_TAG);
        cameraObject->transform().setPosition(
            {0.f, 0.f, -MatchingDistance(GameSceneAuthoring::kPlayHalfHeight)});
        auto* camera = cameraObject->addComponent<engine::Camera>();
        camera->setFieldOfView(GameSceneAuthoring::kFieldOfView);
        camera->setOrthographicSize(GameSceneAuthoring::kPlayHalfHeight);
        camera->setBackgroundColor(kSkyFallback);
        camera->setFarClipPlane(200.f);
        cameraObject->addComponent<engine::CameraBrain>();
        cameraObject->addComponent<CameraManager>();
    }
    const float play = MatchingDistance(GameSceneAuthoring::kPlayHalfHeight);
    // The home view stands back far enough to frame the enemy above and the squad display (mission caption,
    // display blobs, their levels) clear of the home screen's tab bar, which covers the bottom eighth.
    VirtualCamera("VCam_mainmenu", {0.f, kHomeViewHeight, -MatchingDistance(kHomeViewHalfHeight)},
                  GameSceneAuthoring::kPlayHalfHeight, true);
    // The squad view frames the three display blobs with their levels whole, and stays below the thrower's
    // waiting blob. A perspective view keeps its height whatever the screen's shape, so on a screen narrower
    // than 9:16 it stands further back (its top edge kept) until the row fits across.
    const float aspect = engine.screen().aspect() > 0.f ? engine.screen().aspect() : 9.f / 16.f;
    const float squadHalfHeight = std::max(kSquadViewHalfHeight, kSquadRowHalfWidth / aspect);
    VirtualCamera("VCam_inventory",
                  {0.f, kSquadViewTop - squadHalfHeight, -MatchingDistance(squadHalfHeight)}, squadHalfHeight,
                  false);
    VirtualCamera("VCam_gameplay", {0.f, 0.f, -play}, GameSceneAuthoring::kPlayHalfHeight, false);
}

engine::MeshRenderer* BuildBackdrop() {
    engine::Object* backdrop = engine::Object::create("Backdrop");
    backdrop->transform().setPosition({0.f, 0.f, kBackdropDepth});
    auto* renderer = backdrop->addComponent<engine::MeshRenderer>();
    renderer->setMesh(engine::Mesh::quad(kBackdropSize));
    renderer->setSortingOrder(-100);
    backdrop->addComponent<Game::BackdropFit>(kBackdropSize);
    return renderer;
}

struct SquadDisplay {
    engine::Text* mission = nullptr;
    engine::Object* anchors[Game::GameScene::kSlots] = {};
    engine::Text* levels[Game::GameScene::kSlots] = {};
};

engine::Text* WorldLabel(const char* name, engine::Object* parent, const std::string& text, float size,
                         glm::vec2 at, glm::vec2 pillSize) {
    // On a dark pill, so the caption reads over every backdrop, the pale skies as well as the night.
    engine::Image* pill = engine::UiBuilder::image(std::string(name) + "Pill", parent, kLabelPill, pillSize);
    pill->setCornerRadius(pillSize.y * 0.5f);
    pill->setRaycastTarget(false);
    pill->rectTransform()->setAnchoredPosition(at);
    engine::Text* label = engine::UiBuilder::text(name, &pill->object(), text, size, engine::Color::white());
    label->setFontStyle(engine::FontStyle::Bold);
    label->setWordWrapping(false);
    // Clear of the pill's rim: a longer text (a higher level) shrinks rather than touch it.
    label->rectTransform()->setSizeDelta({pillSize.x - 2.f * kPillPadding, pillSize.y});
    label->setAutoSize(true);
    label->setFontSizeRange(size * 0.6f, size);
    return label;
}

// The squad below the playfield: a world canvas for the texts (1 canvas unit = 1 cm of world) and three
// anchors the display blobs are parented under.
SquadDisplay BuildSquadDisplay() {
    SquadDisplay display;
    engine::Object* squad = engine::Object::create("Squad");
    squad->transform().setPosition({0.f, kSquadHeight, 0.f});
    engine::Canvas* canvas = engine::UiBuilder::canvas("SquadCanvas", 0, squad);
    canvas->setRenderMode(engine::RenderMode::WorldSpace);
    canvas->object().transform().setLocalScale(glm::vec3(0.01f));
    canvas->object().getComponent<engine::RectTransform>()->setSizeDelta({900.f, 500.f});
    engine::Object* root = &canvas->object();
    // Caption, blobs and levels packed close, so that the squad view's top buttons stay clear of the caption
    // and the home screen's play pill clear of the levels.
    display.mission = WorldLabel("MissionText", root, "Mission 1", 76.f, {0.f, 135.f}, kMissionPill);
    for (int k = 0; k < Game::GameScene::kSlots; ++k) {
        const float x = (static_cast<float>(k) - 1.f) * kSquadSpacing;
        engine::Object* anchor = engine::Object::create("BlobPos" + std::to_string(k + 1), squad);
        anchor->transform().setLocalPosition({x, 0.f, 0.f});
        anchor->transform().setLocalScale(glm::vec3(kSquadAnchorScale));
        display.anchors[k] = anchor;
        display.levels[k] = WorldLabel(("Blob" + std::to_string(k + 1) + "LevelText").c_str(), root,
                                       "Level 1", 40.f, {x * 100.f, -120.f}, kLevelPill);
    }
    return display;
}

}  // namespace

void GameSceneAuthoring::Register(engine::Engine& engine) {
    Game::EnemyTemplate::Register(engine);
    // Naming the "Blobs" and "Enemy" layers is part of registering the blobs.
    if (const Game::GameDatabase* database = engine.services().get<Game::GameDatabase>())
        Game::BlobTemplate::Register(engine, *database);
    engine.scenes().registerScene(kName, &GameSceneAuthoring::Populate);
}

void GameSceneAuthoring::Populate(engine::Scene& /*scene*/) {
    engine::Engine& engine = engine::Engine::current();
    const Game::GameDatabase* database = engine.services().get<Game::GameDatabase>();
    BuildCameras(engine);
    engine::MeshRenderer* backdrop = BuildBackdrop();

    // The preview first: the enemy's double goes into its world when the enemy is set up.
    Game::PredictionTemplate::Build(nullptr);

    engine::Object* enemyObject = engine.templates().instantiate(Game::EnemyTemplate::kName);
    enemyObject->transform().setPosition(kEnemyPosition);
    Game::AttractorTemplate::Attach(*enemyObject);

    engine::Object* thrower = Game::ThrowerTemplate::Build(nullptr, database);
    thrower->transform().setPosition(kThrowerPosition);

    const SquadDisplay squad = BuildSquadDisplay();

    auto* manager = engine.createObject("GameManager")->addComponent<Game::GameManager>();
    if (database)
        manager->SetAudio(database->FindSound("Theme"), database->FindSound("Win"),
                          database->FindSound("Fail"));

    auto* content = engine.createObject("GameScene")->addComponent<Game::GameScene>();
    Game::GameScene::Links links;
    links.enemy = enemyObject->getComponent<Game::EnemyController>();
    links.blobSpawner = thrower->getComponent<Game::PlayerController>();
    links.background = backdrop;
    links.missionText = squad.mission;
    for (int k = 0; k < Game::GameScene::kSlots; ++k) {
        links.blobPos[static_cast<std::size_t>(k)] = squad.anchors[k];
        links.blobLevelText[static_cast<std::size_t>(k)] = squad.levels[k];
    }
    content->SetLinks(std::move(links));

    CapsuleAreaAuthoring::Build(engine);
}

}  // namespace app
