/*
 * Assembles an engine by hand and drives it one fixed step at a time. The constructor provides the
 * services, prepares the save, then creates the input and menu objects and loads the game scene;
 * no level exists until LoadLevel is called. Frames is the path by which time passes afterwards,
 * and Seconds, ThrowAt and LoadLevel all go through it. Callers inspect the result through the
 * public pointers and accessors, which stay useful only while this object lives.
 */
#pragma once
// A level as the game flow sets it up, without the flow itself: the authored "Game" scene, a level template,
// the menu manager with the level's screens and a player save in a data directory of its own, stepped frame
// by frame. For the tests of a level's rules and screens, and for pictures of them.
#include <filesystem>
#include <memory>
#include <string>

#include "app/GameAuthoring.h"
#include "app/GameSceneAuthoring.h"
#include "engine/core/Engine.h"
#include "engine/input/TouchInput.h"
#include "engine/io/Resources.h"
#include "engine/io/Storage.h"
#include "engine/io/TextFile.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderServices.h"
#include "engine/ui/UiBuilder.h"
#include "game/data/GameDatabase.h"
#include "game/enemy/EnemyController.h"
#include "game/level/GameManager.h"
#include "game/level/GameScene.h"
#include "game/level/Level.h"
#include "game/player/PlayerController.h"
#include "input/TouchInputHandler.h"
#include "menus/MenuManager.h"
#include "save/PlayerSave.h"
#include "save/SaveMaster.h"
#include "tests/engine/io/TempDir.h"
#include "tests/game/enemy/EnemyTestSupport.h"

namespace app::testing {

class LevelPlayScene {
  public:
    static constexpr int kWidth = 540;
    static constexpr int kHeight = 960;
    static constexpr float kFrame = 1.f / 60.f;

    // `levelToLoad` is what the save holds when the level starts; `render` opens an off-screen device.
    // width and height: the screen's pixels (benchmarks draw at other sizes).
    explicit LevelPlayScene(int levelToLoad = 0, bool render = false, int width = kWidth,
                            int height = kHeight)
        : _resources(engine::Resources::sourceAssetsDir()), _storage(_dir.path()) {
        BrannicTools::TouchInput::TouchInputHandler::ResetManager();
        engine.screen().width = width;
        engine.screen().height = height;
        engine.screen().safeArea = {0.f, 0.f, static_cast<float>(width), static_cast<float>(height)};
        // The services are registered by address and belong to this object, which is why it can be
        // neither copied nor assigned.
        engine.services().provide<engine::Resources>(&_resources);
        engine.services().provide<engine::Storage>(&_storage);
        engine.services().provide<engine::TouchInput>(&touch);
        touch.setScreen(width, height, width, height);
        database = Game::Testing::ShippedContent();
        engine.services().provide<Game::GameDatabase>(const_cast<Game::GameDatabase*>(database));
        if (render) {
            engine::RenderServices::Options options;
            options.device.headless = true;
            options.device.width = width;
            options.device.height = height;
            options.resources = &_resources;
            _render = std::make_unique<engine::RenderServices>(engine, options);
        }

        // The save master takes ownership; `save` is a borrowed pointer for tests to read and
        // change.
        save = static_cast<BrannicTools::Core::Save::PlayerSave*>(
            &_master.AddSave(std::make_unique<BrannicTools::Core::Save::PlayerSave>()));
        // Must agree with SavePath, which looks for player.save.
        save->saveConfig.fileName = "player";
        _master.Initialize();
        // Set after Initialize, so nothing that call does to the save can replace the requested
        // level.
        save->LevelToLoad = levelToLoad;

        engine.scenes().registerScene("Start", [](engine::Scene&) {});
        engine.scenes().loadScene("Start");
        engine::UiBuilder::eventSystem(engine);
        engine.createObject("[TouchInputHandler]")
            ->addComponent<BrannicTools::TouchInput::TouchInputHandler>()
            ->SetActive(true);
        engine::Object* managerObject = engine.createObject("[MenuManager]");
        // Kept inactive until the list of screens is filled in, so that work done on activation
        // finds it complete.
        managerObject->setActive(false);
        auto* manager = managerObject->addComponent<BrannicTools::Menus::MenuManager>();
        manager->_menusPrefabs = GameAuthoring::ScreenTemplateNames();
        managerObject->setActive(true);

        GameAuthoring::Register(engine);
        game = engine.scenes().loadScene(GameSceneAuthoring::kName);
        engine.scenes().setActiveScene(game);
        engine.run(1, kFrame);
    }

    // Clears the scenes first, while the services, the save and the render device still exist for
    // objects being torn down. The engine is the first member declared and so the last destroyed,
    // outliving `touch`; its pointer to it is therefore withdrawn here.
    ~LevelPlayScene() {
        engine.scenes().clear();
        engine.services().provide<engine::TouchInput>(nullptr);
        engine.services().provide<Game::GameDatabase>(nullptr);
    }
    LevelPlayScene(const LevelPlayScene&) = delete;
    LevelPlayScene& operator=(const LevelPlayScene&) = delete;

    // What the level-loaded step does: the level's template, its Init, the scene's Init, then activation.
    Game::Level* LoadLevel(int index) {
        // An index outside the database's levels throws std::out_of_range; a template that cannot
        // be instantiated or has no Level gives null instead.
        const std::string name = database->Levels().at(static_cast<std::size_t>(index))->Name();
        engine::Object* root = engine.templates().instantiate(name);
        level = root ? root->getComponent<Game::Level>() : nullptr;
        if (!level) return nullptr;
        level->Init();
        if (Game::GameScene* scene = engine.findObjectOfType<Game::GameScene>()) scene->Init(level);
        level->SetActive(true);
        Frames(1);
        return level;
    }

    // Input is advanced before every engine step, but drawing happens once, after the last one:
    // Frames(10) makes ten steps and one picture. With a render device, Frames(0) just redraws.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            touch.beginFrame();
            engine.frame(kFrame);
        }
        if (_render) _render->render();
    }
    // Adding one half rounds to the nearest frame, so a quotient falling just short of 30 still
    // gives 30 frames rather than 29.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5f)); }

    // A finger down at a world x on the throwing line, held, and lifted: one throw.
    void ThrowAt(float worldX) {
        // The whole gesture takes five frames, two after the press, two after the move and one
        // after the release. The move repeats the same point, so the finger is held without
        // dragging.
        const glm::vec2 at = ScreenOf({worldX, GameSceneAuthoring::kThrowerPosition.y});
        touch.injectDown(0, at);
        Frames(2);
        touch.injectMove(0, at);
        Frames(2);
        touch.injectUp(0, at);
        Frames(1);
    }
    // Places the point at depth zero; without a main camera the answer is the screen origin.
    glm::vec2 ScreenOf(glm::vec2 world) const {
        const engine::Camera* camera = engine::Camera::main(engine);
        return camera ? glm::vec2(camera->worldToScreenPoint(glm::vec3(world, 0.f))) : glm::vec2(0.f);
    }

    Game::GameManager* Rules() const { return Game::GameManager::Instance(); }
    Game::PlayerController* Thrower() const { return engine.findObjectOfType<Game::PlayerController>(); }
    // Null while there is no game manager, so callers can ask before the rules exist.
    Game::EnemyController* Enemy() const { return Rules() ? Rules()->Enemy() : nullptr; }
    std::filesystem::path SavePath() const { return _dir.path() / "player.save"; }
    // A save that cannot be read comes back as empty text, the same as an empty file.
    std::string SavedText() const { return engine::TextFile::read(SavePath()).value_or(""); }
    // Returns false when the scene was built without `render`.
    bool Screenshot(const std::string& path) { return _render && _render->screenshot(path); }
    engine::RenderServices* Render() const { return _render.get(); }

    engine::Engine engine;
    engine::TouchInput touch;
    const Game::GameDatabase* database = nullptr;
    BrannicTools::Core::Save::PlayerSave* save = nullptr;
    engine::Scene* game = nullptr;
    Game::Level* level = nullptr;

  private:
    // Declared ahead of the storage because members are initialised in declaration order and the
    // storage is built from this directory's path.
    engine::test::TempDir _dir{engine::test::TempDir::memoryBase()};
    engine::Resources _resources;
    engine::Storage _storage;
    BrannicTools::Core::Save::SaveMaster _master;
    // Declared last and so destroyed first, while the engine and the resources it was given still
    // exist. Stays null unless rendering was asked for.
    std::unique_ptr<engine::RenderServices> _render;
};

}  // namespace app::testing
