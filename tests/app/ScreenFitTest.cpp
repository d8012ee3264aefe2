// The authored screens fit every phone shape: the HUD's top row and blob counter stay inside the window with
// a margin, the squad view shows its whole row of level pills and the mission caption, and on the home screen
// the play pill raised over the tab bar leaves the squad's level pills uncovered. Run at the squat, the
// typical and the tall phone shapes and a tablet's, where the canvas is widest, narrowest and shortest.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

#include "engine/core/Object.h"
#include "engine/io/TempDir.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "screens/HeadlessGame.h"

namespace app {
namespace {

using Game::UI::test::HeadlessGame;

struct Box {
    float left, bottom, right, top;  // pixels, origin bottom left
};

// The rectangle of a named object as drawn: screen-space canvases give pixels, the world canvas of the squad
// display goes through the main camera.
Box ScreenBox(engine::Engine& engine, const std::string& name) {
    engine::Object* object = engine.find(name);
    EXPECT_NE(object, nullptr) << name;
    auto* rect = object ? object->getComponent<engine::RectTransform>() : nullptr;
    if (!rect) return {};
    std::array<glm::vec3, 4> corners = rect->worldCorners();
    if (name.find("TextPill") != std::string::npos) {
        const engine::Camera* camera = engine::Camera::main(engine);
        for (glm::vec3& corner : corners) corner = camera->worldToScreenPoint(corner);
    }
    Box box{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
    for (const glm::vec3& c : corners) {
        box = {std::min(box.left, c.x), std::min(box.bottom, c.y), std::max(box.right, c.x),
               std::max(box.top, c.y)};
    }
    return box;
}

void ExpectInside(const Box& box, int width, int height, float margin, const std::string& name) {
    EXPECT_GE(box.left, margin) << name;
    EXPECT_GE(box.bottom, margin) << name;
    EXPECT_LE(box.right, width - margin) << name;
    EXPECT_LE(box.top, height - margin) << name;
}

std::string Tap(int frame, glm::vec2 at) {
    const std::string where = std::to_string(at.x) + " " + std::to_string(at.y);
    return std::to_string(frame) + " down " + where + "\n" + std::to_string(frame + 2) + " up " + where +
           "\n";
}

constexpr glm::ivec2 kShapes[] = {{540, 960}, {720, 1280}, {1080, 2340}, {1536, 2048}};
// The frame by which the home screen (from the fourth level) has settled, and the HUD of the first level.
constexpr int kHomeSettled = 150;
constexpr int kHudSettled = 400;
// Long enough for the camera to finish its move to the squad view.
constexpr int kSquadViewFrames = 150;

TEST(ScreenFitTest, HudRowAndCounterStayInsideTheWindow) {
    for (const glm::ivec2 size : kShapes) {
        SCOPED_TRACE(std::to_string(size.x) + "x" + std::to_string(size.y));
        engine::test::TempDir dir;
        HeadlessGame game(dir.path() / "data", size.x, size.y, 0);
        ASSERT_TRUE(game.ok());
        game.RunTo(kHudSettled);
        const float margin = 0.02f * static_cast<float>(size.x);
        for (const char* name : {"MissionPill", "EnemyBadge", "EnemyBarFrame", "ShardsPill", "BlobsPill"}) {
            ExpectInside(ScreenBox(game.engine(), name), size.x, size.y, margin, name);
        }
    }
}

TEST(ScreenFitTest, SquadRowIsSeenWholeAndClearOfThePlayPill) {
    const std::string levels[] = {"Blob1LevelTextPill", "Blob2LevelTextPill", "Blob3LevelTextPill"};
    for (const glm::ivec2 size : kShapes) {
        SCOPED_TRACE(std::to_string(size.x) + "x" + std::to_string(size.y));
        engine::test::TempDir dir;
        HeadlessGame game(dir.path() / "data", size.x, size.y, 3);
        ASSERT_TRUE(game.ok());
        game.RunTo(kHomeSettled);
        engine::Engine& engine = game.engine();

        const Box play = ScreenBox(engine, "PlayButton");
        for (const std::string& name : levels) {
            EXPECT_GT(ScreenBox(engine, name).bottom, play.top) << name;
        }

        const Box tab = ScreenBox(engine, "SquadTab");
        const glm::vec2 tabCentre{(tab.left + tab.right) * 0.5f / static_cast<float>(size.x),
                                  1.f - (tab.bottom + tab.top) * 0.5f / static_cast<float>(size.y)};
        game.RunTo(kHomeSettled + kSquadViewFrames, Tap(kHomeSettled + 1, tabCentre));
        const float margin = 0.02f * static_cast<float>(size.x);
        ExpectInside(ScreenBox(engine, "MissionTextPill"), size.x, size.y, margin, "MissionTextPill");
        for (std::size_t k = 0; k < 3; ++k) {
            const Box pill = ScreenBox(engine, levels[k]);
            ExpectInside(pill, size.x, size.y, margin, levels[k]);
            if (k > 0) {
                EXPECT_GT(pill.left, ScreenBox(engine, levels[k - 1]).right) << "pills apart";
            }
        }
    }
}

}  // namespace
}  // namespace app
