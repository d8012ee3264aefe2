#pragma once
#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "engine/core/Engine.h"
#include "engine/input/TouchInput.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"

namespace ui_test {

// An engine with a loaded scene, a screen of the given size and a touch input provided as the platform's,
// driven frame by frame as the application does: touches injected, the touch list built, then the frame.
class UiTestScene : public ::testing::Test {
  protected:
    UiTestScene() {
        engine.services().provide<engine::TouchInput>(&touch);
        engine.scenes().registerScene("UiTest", [](engine::Scene&) {});
        engine.scenes().loadScene("UiTest");
        setScreen(540, 960);
    }
    ~UiTestScene() override { engine.services().provide<engine::TouchInput>(nullptr); }

    void setScreen(int width, int height) {
        engine::Screen& s = engine.screen();
        s.width = width;
        s.height = height;
        s.safeArea = {0.f, 0.f, static_cast<float>(width), static_cast<float>(height)};
        touch.setScreen(width, height, width, height);
    }

    void frame() {
        touch.beginFrame();
        engine.frame(1.f / 60.f);
    }
    void down(glm::vec2 p, int finger = 0) {
        touch.injectDown(finger, p);
        frame();
    }
    void moveTo(glm::vec2 p, int finger = 0) {
        touch.injectMove(finger, p);
        frame();
    }
    void up(glm::vec2 p, int finger = 0) {
        touch.injectUp(finger, p);
        frame();
        frame();  // the finger's Ended phase shows on the frame after the release
    }
    void tap(glm::vec2 p) {
        down(p);
        up(p);
    }

    // A canvas whose units are screen pixels, so expected positions read directly.
    engine::Canvas* pixelCanvas(const std::string& name = "Canvas", int order = 0) {
        engine::Canvas* canvas = engine::UiBuilder::canvas(name, order);
        auto* scaler = canvas->getComponent<engine::CanvasScaler>();
        scaler->setUiScaleMode(engine::CanvasScaler::ScaleMode::ConstantPixelSize);
        scaler->setScaleFactor(1.f);
        canvas->updateLayout();
        return canvas;
    }

    // Centre of an element on the screen (pixels, origin bottom left).
    static glm::vec2 centreOf(const engine::RectTransform* rect) {
        const auto c = rect->worldCorners();
        return glm::vec2((c[0] + c[2]) * 0.5f);
    }

    engine::Engine engine;
    engine::TouchInput touch;
};

}  // namespace ui_test
