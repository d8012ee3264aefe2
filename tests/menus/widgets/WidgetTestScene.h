#pragma once
#include "core/Haptics.h"
#include "engine/input/HapticsDevice.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiBuilder.h"
#include "menus/MenuTestScene.h"

namespace menus_test {

// A canvas in screen pixels with the event system that turns scripted touches into pointer events, and a
// haptics device that records what was played.
class WidgetTestScene : public MenuTestScene {
  protected:
    WidgetTestScene() : haptics(false) {
        engine.services().provide(&haptics);
        BrannicTools::Core::Haptics::SetUseHaptics(true);
        BrannicTools::Core::Haptics::ResetRateLimit();
        engine::UiBuilder::eventSystem(engine);
        canvas = engine::UiBuilder::canvas("Canvas");
        auto* scaler = canvas->getComponent<engine::CanvasScaler>();
        scaler->setUiScaleMode(engine::CanvasScaler::ScaleMode::ConstantPixelSize);
        scaler->setScaleFactor(1.f);
        canvas->updateLayout();
        frame();
    }
    ~WidgetTestScene() override { engine.services().provide<engine::HapticsDevice>(nullptr); }

    // A button in the middle of the screen (its centre is the screen's centre), built inactive so that what
    // is added to it wakes with it.
    engine::Button* inactiveButton(const std::string& name = "Button") {
        engine::Button* button = engine::UiBuilder::button(name, &canvas->object(), name, {200.f, 100.f});
        button->object().setActive(false);
        return button;
    }

    const glm::vec2 centre{270.f, 480.f};
    const glm::vec2 outside{270.f, 900.f};
    engine::HapticsDevice haptics;
    engine::Canvas* canvas = nullptr;
};

}  // namespace menus_test
