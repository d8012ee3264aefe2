// The pill button's label stays on one line inside the button's round ends: a long label shrinks to fit, a
// short one keeps the full size.
#include <gtest/gtest.h>

#include <string>

#include "app/ScreenStyle.h"
#include "engine/core/Object.h"
#include "engine/io/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMetrics.h"
#include "engine/ui/UiTestScene.h"

namespace app {
namespace {

// Every character seven tenths of the font size wide, near the game's bold capitals.
engine::TextMetrics Monospace() {
    engine::TextMetrics m;
    m.width = [](std::string_view text, engine::FontStyle, int px) {
        return static_cast<float>(text.size()) * 0.7f * static_cast<float>(px);
    };
    m.height = [](engine::FontStyle, int px) { return static_cast<float>(px) * 1.2f; };
    m.lineHeight = [](engine::FontStyle, int px) { return static_cast<float>(px) * 1.25f; };
    return m;
}

// With the game's assets, for the button's press and appear animations.
class ScreenStyleTest : public ui_test::UiTestScene {
  protected:
    ScreenStyleTest() { engine.services().provide<engine::Resources>(&resources); }
    ~ScreenStyleTest() override { engine.services().provide<engine::Resources>(nullptr); }
    engine::Resources resources{engine::Resources::sourceAssetsDir()};
};

TEST_F(ScreenStyleTest, PillButtonLabelKeepsToOneLineInsideTheRoundEnds) {
    struct Case {
        const char* label;
        bool shrinks;
    };
    const Case cases[] = {{"GO", false}, {"OPEN CAPSULE", true}};
    const glm::vec2 size{560.f, 150.f};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        engine::Canvas* canvas = pixelCanvas(std::string("Canvas") + c.label);
        engine::Button* button =
            ScreenStyle::PillButton("Button", &canvas->object(), c.label, size, engine::Color::white());
        engine::Text* text = button->object().findChild("Text")->getComponent<engine::Text>();
        text->rebuild(Monospace(), 1.f);
        const float roundEnd = size.y * 0.42f;
        EXPECT_EQ(text->layoutResult().lineCount, 1);
        EXPECT_LE(text->preferredSize().x, size.x - 2.f * roundEnd);
        EXPECT_EQ(text->renderedFontSize() < text->fontSize(), c.shrinks);
    }
}

}  // namespace
}  // namespace app
