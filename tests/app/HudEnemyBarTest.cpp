// The enemy bar is the player's only measure of how much is left to carve: while the enemy stands, what
// remains of it must show beside the enemy's badge, down to the last percent.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/io/TempDir.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "screens/HeadlessGame.h"

namespace app {
namespace {

using Game::UI::test::HeadlessGame;

struct Span {
    float left, right;  // pixels
};

// Takes the lowest and highest x of the rectangle's world corners. An unknown name or an object
// without a RectTransform yields a zero-width span at 0; only the unknown name is reported here.
Span HorizontalSpan(engine::Engine& engine, const std::string& name) {
    engine::Object* object = engine.find(name);
    EXPECT_NE(object, nullptr) << name;
    auto* rect = object ? object->getComponent<engine::RectTransform>() : nullptr;
    if (!rect) return {0.f, 0.f};
    // Starts inverted, so the first corner replaces both ends.
    Span span{1e9f, -1e9f};
    for (const glm::vec3& corner : rect->worldCorners())
        span = {std::min(span.left, corner.x), std::max(span.right, corner.x)};
    return span;
}

TEST(HudEnemyBarTest, EveryRemainingPercentShowsBesideTheBadge) {
    constexpr int kHudSettled = 400;
    for (const glm::ivec2 size : {glm::ivec2(540, 960), glm::ivec2(1080, 2340)}) {
        SCOPED_TRACE(std::to_string(size.x) + "x" + std::to_string(size.y));
        engine::test::TempDir dir;
        HeadlessGame game(dir.path() / "data", size.x, size.y, 0);
        ASSERT_TRUE(game.ok());
        game.RunTo(kHudSettled);
        engine::Engine& engine = game.engine();
        const Span badge = HorizontalSpan(engine, "EnemyBadge");
        const Span track = HorizontalSpan(engine, "EnemyBar");
        // The length of track the badge leaves uncovered, which stands for 100 percent below.
        const float shown = track.right - badge.right;
        ASSERT_GT(shown, 0.f);
        for (const char* layer : {"ProgressionFill", "ProgressionPreFill"}) {
            auto* image = engine.find(layer)->getComponent<engine::Image>();
            for (const float left : {0.03f, 0.01f, 0.5f, 1.f}) {
                image->setFillAmount(left);
                const Span fill = HorizontalSpan(engine, layer);
                // Assumes the fill grows from its left edge. With the badge ending at 20 and both
                // track and fill ending at 100, a fill starting at 20 reaches 60 at one half: 40
                // of 80 visible. Starting at 0, it would reach only 3 at 0.03 and stay hidden.
                const float filledRight = fill.left + left * (fill.right - fill.left);
                const float visible = std::max(0.f, filledRight - std::max(fill.left, badge.right));
                // The tolerance is half of the smallest amount tried, so a hidden fill fails even
                // at one percent.
                EXPECT_NEAR(visible / shown, left, 0.005f) << layer << " at " << left;
            }
        }
    }
}

}  // namespace
}  // namespace app
