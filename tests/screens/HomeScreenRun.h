#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <glm/glm.hpp>
#include <memory>
#include <string>

#include "app/CurrencyTemplates.h"
#include "app/MainMenuTemplate.h"
#include "app/MenuSettingsTemplate.h"
#include "audio/AudioManager.h"
#include "core/Haptics.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/input/HapticsDevice.h"
#include "engine/input/TouchInput.h"
#include "engine/io/Resources.h"
#include "engine/io/Storage.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "game/level/GameFlow.h"
#include "menus/Body.h"
#include "menus/MenuManager.h"
#include "save/PlayerSave.h"
#include "save/SaveMaster.h"
#include "screens/CapsuleUpgradeFTUEMenu.h"
#include "screens/SquadFTUEMenu.h"

namespace Game::UI::test {

// One run of the game's home screens as the player meets them: an engine at 540 x 960 with touch input and
// the event system, the shipped assets, a player save in its own data directory, and a menu manager that
// knows the home screen, the settings banner, the currency counter and bare stand-ins for the two tutorials.
// Several runs over the same directory, one after the other, are restarts of the game.
class HomeScreenRun {
  public:
    static constexpr float kFrame = 1.f / 64.f;
    static constexpr int kWidth = 540;
    static constexpr int kHeight = 960;

    explicit HomeScreenRun(const std::filesystem::path& dataDir)
        : storage(dataDir), resources(engine::Resources::sourceAssetsDir()), haptics(false) {
        engine.services().provide(&storage);
        engine.services().provide(&resources);
        engine.services().provide(&touch);
        engine.services().provide(&haptics);
        BrannicFramework::GameFlowHooks::SetCurrent(std::make_shared<Game::GameFlow>());
        engine.scenes().registerScene("Home", [](engine::Scene&) {});
        engine.scenes().loadScene("Home");
        engine::Screen& screen = engine.screen();
        screen.width = kWidth;
        screen.height = kHeight;
        screen.safeArea = {0.f, 0.f, static_cast<float>(kWidth), static_cast<float>(kHeight)};
        touch.setScreen(kWidth, kHeight, kWidth, kHeight);
        BrannicTools::Core::Haptics::ResetRateLimit();

        auto player = std::make_unique<PlayerSave>();
        player->saveConfig.fileName = "player";
        save = static_cast<PlayerSave*>(&master.AddSave(std::move(player)));
        master.Initialize();
        // What the boot does: the saved record, or the defaults of a first start.
        if (!save->Load()) save->ResetData();

        engine::UiBuilder::eventSystem(engine);
        app::MainMenuTemplate::Register(engine);
        app::MenuSettingsTemplate::Register(engine);
        app::CurrencyTemplates::Register(engine);
        AddBareMenu<SquadFTUEMenu>("SquadFTUEMenu");
        AddBareMenu<CapsuleUpgradeFTUEMenu>("CapsuleUpgradeFTUEMenu");
        engine::Object* object = engine.createObject("MenuManager");
        object->setActive(false);
        manager = object->addComponent<BrannicTools::Menus::MenuManager>();
        manager->_menusPrefabs = {app::MainMenuTemplate::NAME, app::MenuSettingsTemplate::NAME,
                                  app::CurrencyTemplates::CURRENCY_INFO, "SquadFTUEMenu",
                                  "CapsuleUpgradeFTUEMenu"};
        object->setActive(true);
        frame();
    }

    ~HomeScreenRun() {
        engine.scenes().clear();
        // The audio and haptics switches are process-wide: the next run starts from the defaults, as a new
        // process would.
        BrannicTools::AudioManager::AudioManager::MuteAll(false);
        BrannicTools::Core::Haptics::SetUseHaptics(true);
    }

    void frame() {
        touch.beginFrame();
        engine.frame(kFrame);
    }
    void seconds(float s) {
        for (int i = 0, n = static_cast<int>(s / kFrame + 0.5f); i < n; ++i) frame();
    }
    // A finger down and up on the middle of the element, as the player taps.
    void tap(const engine::Object& element) {
        const glm::vec2 p = Centre(element);
        touch.injectDown(0, p);
        frame();
        touch.injectUp(0, p);
        frame();
        frame();
    }
    static glm::vec2 Centre(const engine::Object& element) {
        const auto* rect = element.getComponent<engine::RectTransform>();
        EXPECT_NE(rect, nullptr) << element.name();
        if (!rect) return {};
        rect->applyLayoutChain();
        const auto corners = rect->worldCorners();
        return (glm::vec2(corners[0]) + glm::vec2(corners[2])) * 0.5f;
    }

    using PlayerSave = BrannicTools::Core::Save::PlayerSave;

    engine::Engine engine;
    engine::Storage storage;
    engine::Resources resources;
    engine::TouchInput touch;
    engine::HapticsDevice haptics;
    BrannicTools::Core::Save::SaveMaster master;
    PlayerSave* save = nullptr;
    BrannicTools::Menus::MenuManager* manager = nullptr;

  private:
    // A screen with nothing on it but its canvas and body: enough to be shown and hidden.
    template <typename T>
    void AddBareMenu(const std::string& name) {
        engine.templates().add(name, [name](engine::Object* parent) -> engine::Object* {
            engine::Canvas* canvas = engine::UiBuilder::canvas(name, 0, parent);
            engine::Object& root = canvas->object();
            engine::RectTransform* rect = engine::UiBuilder::stretched("Body", &root);
            auto* body = rect->object().addComponent<BrannicTools::Menus::Body>();
            root.addComponent<T>()->basics.Body = body;
            return &root;
        });
    }
};

}  // namespace Game::UI::test
