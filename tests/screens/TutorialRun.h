#pragma once
// The real game booted headless at a screen size, played by touches like a new player: the first level with
// its tutorial, slides along the throwing line, releases, taps on buttons, and pictures of any moment.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "camera/CameraManager.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/blob/Blob.h"
#include "game/level/GameManager.h"
#include "game/player/PlayerController.h"
#include "input/TouchInputHandler.h"
#include "screens/GamePlayFTUEMenu.h"
#include "tests/screens/HeadlessGame.h"

namespace Game::UI::test {

class TutorialRun {
  public:
    TutorialRun(const std::filesystem::path& dataDir, int width, int height)
        : _game(dataDir, width, height, 0) {}

    HeadlessGame& Game() { return _game; }
    engine::Engine& Engine() { return _game.engine(); }
    void Frames(int count) {
        _frame += count;
        _game.RunTo(_frame);
    }
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / HeadlessGame::kFrame + 0.5f)); }
    // Frames until `done` holds (at most `limit`); whether it did.
    template <typename Done>
    bool Until(Done done, int limit = 600) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            Frames(1);
        }
        return done();
    }

    engine::TouchInput& Touch() { return *Engine().services().get<engine::TouchInput>(); }
    GamePlayFTUEMenu* Tutorial() { return Engine().findObjectOfType<GamePlayFTUEMenu>(); }
    PlayerController* Thrower() {
        return GameManager::Instance() ? GameManager::Instance()->Spawner() : nullptr;
    }
    int BlobsLeft() { return GameManager::Instance()->BlobLeft(); }
    float BlobX() { return Thrower()->CurrentBlob()->transform().position().x; }

    // Boots to the first level with its tutorial up and the screen uncovered.
    bool Ready() {
        if (!_game.ok()) return false;
        const bool up = Until([this] {
            GamePlayFTUEMenu* tutorial = Tutorial();
            return tutorial && tutorial->IsShownOrAlmost() && Thrower() && Thrower()->CurrentBlob() &&
                   GameManager::Instance()->IsGameStarted();
        });
        Frames(60);
        return up && Thrower()->IsFtue();
    }

    // Where a point of the throwing line is on screen.
    glm::vec2 Screen(float worldX) {
        engine::Camera* camera = BrannicTools::CameraManager::CameraManager::Instance()->Camera();
        const glm::vec3 p(worldX, Thrower()->transform().position().y, 0.f);
        return glm::vec2(camera->worldToScreenPoint(p));
    }

    // A finger put down at `from` and slid to `to` in steps, left down there.
    void SlideAndHold(float from, float to, float step) {
        Touch().injectDown(0, Screen(from));
        Frames(2);
        const float direction = to > from ? 1.f : -1.f;
        for (float x = from; direction * (to - x) > 0.f;) {
            x = direction > 0.f ? std::min(to, x + step) : std::max(to, x - step);
            Touch().injectMove(0, Screen(x));
            Frames(1);
        }
    }
    void Release(float at) {
        Touch().injectUp(0, Screen(at));
        Frames(3);
    }
    void ReleaseAway() {
        SlideAndHold(-0.5f, -1.5f, 0.2f);
        Release(-1.5f);
    }

    void Tap(const engine::Button* button) {
        ASSERT_NE(button, nullptr);
        const auto corners = button->getComponent<engine::RectTransform>()->worldCorners();
        const glm::vec2 centre = glm::vec2(corners[0] + corners[2]) * 0.5f;
        Touch().injectDown(0, centre);
        Frames(1);
        Touch().injectUp(0, centre);
        Frames(2);
    }

    // The guided throw: a slide across the marker, let go on it.
    void ThrowAtTheMarker() {
        const float target = Thrower()->TargetFtueBlobPosition().x;
        SlideAndHold(0.f, target + 0.5f, 0.03f);
        Release(target + 0.5f);
    }

  private:
    // The touch manager outlives engines: one left from an earlier run would still hold that run's fingers.
    struct FreshTouches {
        FreshTouches() { BrannicTools::TouchInput::TouchInputHandler::ResetManager(); }
    } _freshTouches;
    HeadlessGame _game;
    int _frame = 0;
};

}  // namespace Game::UI::test
