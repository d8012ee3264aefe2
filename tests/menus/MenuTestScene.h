#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "TestLifetime.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/input/TouchInput.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "menus/Body.h"
#include "menus/Menu.h"
#include "menus/MenuInstance.h"
#include "menus/MenuManager.h"
#include "menus/MenuVisibility.h"

namespace menus_test {

// Everything the menus did, in order: hooks as "<ID>.<hook>", events as "<ID>.event.<name>", and whatever a
// test adds (callbacks).
inline std::vector<std::string>* journal = nullptr;

inline void note(const std::string& entry) {
    if (journal) journal->push_back(entry);
}

// A screen that writes its hooks to the journal.
class JournalMenu : public BrannicTools::Menus::Menu {
  protected:
    void OnShowStart() override { note(ID() + ".OnShowStart"); }
    void OnShowEnd() override { note(ID() + ".OnShowEnd"); }
    void OnHideStart() override { note(ID() + ".OnHideStart"); }
    void OnHideEnd() override { note(ID() + ".OnHideEnd"); }
};

class ScreenA : public BrannicTools::Menus::MenuInstance<ScreenA, JournalMenu> {};
class ScreenB : public BrannicTools::Menus::MenuInstance<ScreenB, JournalMenu> {};
class ScreenC : public BrannicTools::Menus::MenuInstance<ScreenC, JournalMenu> {};
// Derives from a screen, for lookups by base class.
class ScreenASpecial : public ScreenA {};

// An engine with a loaded scene, a 540 x 960 screen and touch input, run frame by frame with frames of 1/64 s
// (exact in binary, so durations land on frame boundaries).
class MenuTestScene : public ::testing::Test {
  protected:
    static constexpr float kFrame = 1.f / 64.f;

    MenuTestScene() {
        journal = &entries;
        engine.services().provide<engine::TouchInput>(&touch);
        engine.scenes().registerScene("MenuTest", [](engine::Scene&) {});
        engine.scenes().loadScene("MenuTest");
        engine::Screen& s = engine.screen();
        s.width = 540;
        s.height = 960;
        s.safeArea = {0.f, 0.f, 540.f, 960.f};
        touch.setScreen(540, 960, 540, 960);
    }
    ~MenuTestScene() override {
        journal = nullptr;
        engine.services().provide<engine::TouchInput>(nullptr);
    }

    void frame() {
        touch.beginFrame();
        engine.frame(kFrame);
    }
    void frames(int count) {
        for (int i = 0; i < count; ++i) frame();
    }
    // Frames for a number of seconds (a multiple of the frame).
    void seconds(float s) { frames(static_cast<int>(s / kFrame + 0.5f)); }
    void down(glm::vec2 p) {
        touch.injectDown(0, p);
        frame();
    }
    void up(glm::vec2 p) {
        touch.injectUp(0, p);
        frame();
        frame();
    }
    void tap(glm::vec2 p) {
        down(p);
        up(p);
    }

    // A manager configured before it starts, as an authored one would be.
    BrannicTools::Menus::MenuManager* makeManager(
        const std::function<void(BrannicTools::Menus::MenuManager&)>& configure = {}) {
        engine::Object* object = engine.createObject("MenuManager");
        object->setActive(false);
        auto* manager = object->addComponent<BrannicTools::Menus::MenuManager>();
        if (configure) configure(*manager);
        object->setActive(true);
        return manager;
    }

    // A menu template as an editor would make one: a canvas root carrying the menu, with a full-screen body
    // (rectangle and alpha group) below it.
    template <typename T>
    void addMenuTemplate(const std::string& name, std::function<void(T&)> configure = {},
                         engine::RenderMode mode = engine::RenderMode::ScreenSpaceOverlay) {
        engine.templates().add(name, [name, configure, mode](engine::Object* parent) -> engine::Object* {
            engine::Canvas* canvas = engine::UiBuilder::canvas(name, 0, parent);
            canvas->setRenderMode(mode);
            engine::Object& root = canvas->object();
            engine::RectTransform* bodyRect = engine::UiBuilder::stretched("Body", &root);
            bodyRect->object().addComponent<engine::CanvasGroup>();
            auto* body = bodyRect->object().addComponent<BrannicTools::Menus::Body>();
            T* menu = root.addComponent<T>();
            menu->basics.Body = body;
            if (configure) configure(*menu);
            return &root;
        });
    }

    // Journals the four events of a menu.
    static void journalEvents(BrannicTools::Menus::Menu& menu) {
        const std::string id = menu.ID();
        menu.events.OnShowStart.add(test::TestLifetime(), [id] { note(id + ".event.OnShowStart"); });
        menu.events.OnShowEnd.add(test::TestLifetime(), [id] { note(id + ".event.OnShowEnd"); });
        menu.events.OnHideStart.add(test::TestLifetime(), [id] { note(id + ".event.OnHideStart"); });
        menu.events.OnHideEnd.add(test::TestLifetime(), [id] { note(id + ".event.OnHideEnd"); });
    }

    engine::Engine engine;
    engine::TouchInput touch;
    std::vector<std::string> entries;
};

}  // namespace menus_test
