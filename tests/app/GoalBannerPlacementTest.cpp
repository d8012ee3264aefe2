// The goal banner shows for three seconds at the start of every level, while the player already aims: it
// must cover neither the aim line nor the flights it shows, at every screen shape.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/GameSceneAuthoring.h"
#include "engine/io/TempDir.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/RectTransform.h"
#include "game/level/GameManager.h"
#include "game/player/PlayerController.h"
#include "game/prediction/PredictionManager.h"
#include "screens/HeadlessGame.h"
#include "screens/ProgressionMenu.h"

namespace app {
namespace {

using Game::UI::test::HeadlessGame;

TEST(GoalBannerPlacementTest, TheBannerCoversNoFlightFromTheThrower) {
    constexpr glm::ivec2 kShapes[] = {{540, 960}, {720, 1280}, {1080, 2340}, {1536, 2048}};
    constexpr int kPlaying = 200;
    // Scaled in a second after it is asked for, and held for two more.
    constexpr int kBannerShown = 100;
    for (const glm::ivec2 size : kShapes) {
        SCOPED_TRACE(std::to_string(size.x) + "x" + std::to_string(size.y));
        engine::test::TempDir dir;
        // The second tutorial level: play starts at once.
        HeadlessGame game(dir.path() / "data", size.x, size.y, 1);
        ASSERT_TRUE(game.ok());
        game.RunTo(kPlaying);
        engine::Engine& engine = game.engine();
        Game::UI::ProgressionMenu::Instance()->ShowGoal();
        game.RunTo(kPlaying + kBannerShown);

        auto* banner = engine.find("GoalBanner")->getComponent<engine::RectTransform>();
        ASSERT_NEAR(banner->transform().localScale().x, 1.f, 0.01f);
        float bottom = 1e9f, left = 1e9f, right = -1e9f;
        for (const glm::vec3& corner : banner->worldCorners()) {
            bottom = std::min(bottom, corner.y);
            left = std::min(left, corner.x);
            right = std::max(right, corner.x);
        }

        // Throws from across the throwing line, each traced to where it first touches the enemy.
        Game::PlayerController* thrower = Game::GameManager::Instance()->Spawner();
        Game::PredictionManager* prediction = Game::PredictionManager::Instance();
        const engine::Camera* camera = engine::Camera::main(engine);
        ASSERT_TRUE(thrower && prediction && camera);
        int frame = kPlaying + kBannerShown;
        for (const float x : {-2.4f, -1.2f, 0.f, 1.2f, 2.4f}) {
            prediction->Predict({x, GameSceneAuthoring::kThrowerPosition.y, 0.f},
                                thrower->BombSettings().ThrowForce(), thrower->PhysicsData());
            // One prediction a frame: this one has run by the next.
            game.RunTo(frame += 2);
            ASSERT_GT(prediction->Line()->positionCount(), 0);
            for (const glm::vec3& point : prediction->Line()->worldPositions()) {
                const glm::vec3 screen = camera->worldToScreenPoint(point);
                EXPECT_FALSE(screen.y >= bottom && screen.x >= left && screen.x <= right)
                    << "a throw from x " << x << " reaches the banner at " << screen.x << ", " << screen.y;
            }
        }
    }
}

}  // namespace
}  // namespace app
