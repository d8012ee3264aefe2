// The real game headless with --debug, driven by touches on what the debug console shows: open it with its
// corner button, show a rewarded video from the ads page and watch it to the end, then win the level from the
// game page. Touches on the console must never reach the game.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "app/Application.h"
#include "app/DebugTools.h"
#include "debug/DebugConsole.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/TouchInput.h"
#include "engine/io/TempDir.h"
#include "game/level/GameManager.h"
#include "save/PlayerSave.h"
#include "save/SaveMaster.h"
#include "screens/MenuVictory.h"
#include "services/ads/LocalAdProvider.h"

namespace app {
namespace {

using BrannicTools::Debug::DebugConsole;
using BrannicTools::Monetization::LocalAdProvider;

// One finger that taps the middle of a rectangle of the screen (pixels from the top left): down on one frame,
// up on the next.
class Finger {
  public:
    bool Busy() const { return _upAt.has_value(); }
    void Tap(engine::TouchInput& touch, const engine::Rect& rect) {
        _at = {rect.x + rect.width * 0.5f,
               static_cast<float>(touch.pixelHeight()) - (rect.y + rect.height * 0.5f)};
        touch.injectDown(0, _at);
        _upAt = true;
    }
    void Step(engine::TouchInput& touch) {
        if (!_upAt) return;
        touch.injectUp(0, _at);
        _upAt.reset();
    }

  private:
    glm::vec2 _at{0.f};
    std::optional<bool> _upAt;
};

TEST(DebugConsoleFlow, OpensWatchesARewardedVideoAndWinsTheLevel) {
    engine::test::TempDir dir(engine::test::TempDir::memoryBase());
    AppOptions options;
    options.headless = true;
    options.debug = true;
    options.frames = 30 * 60;
    options.fixedDt = 1.0 / 30.0;
    options.width = 270;
    options.height = 480;
    options.dataDir = (dir.path() / "data").string();

    engine::LogCapture log;
    Application application(options);
    enum class Phase { Wait, Open, AdsTab, Rewarded, Watching, GameTab, Win, Victory, Done };
    Phase phase = Phase::Wait;
    Finger finger;
    int blobsBefore = -1;
    int blobsAfterTaps = -1;
    bool rewardedShown = false;
    int savedLevelAtVictory = -1;
    application.SetFrameHook([&](int frame) {
        engine::Engine& engine = engine::Engine::current();
        auto* touch = engine.services().get<engine::TouchInput>();
        DebugConsole* console = application.Debug() ? application.Debug()->Console() : nullptr;
        const Game::GameManager* rules = Game::GameManager::Instance();
        if (!touch || !console) return;
        if (finger.Busy()) {
            finger.Step(*touch);
            return;
        }
        const auto tap = [&](const std::optional<engine::Rect>& rect, Phase next) {
            if (!rect) return;
            finger.Tap(*touch, *rect);
            phase = next;
        };
        const auto* provider = engine.findObjectOfType<LocalAdProvider>();
        switch (phase) {
            case Phase::Wait:
                // The tutorial level starts by itself once it has loaded.
                if (rules && rules->IsGameStarted() && frame > 150) {
                    blobsBefore = rules->BlobLeft();
                    tap(console->OpenerRect(), Phase::Open);
                }
                break;
            case Phase::Open:
                if (console->IsOpen()) tap(console->TabRect("Ads"), Phase::AdsTab);
                break;
            case Phase::AdsTab:
                if (console->SelectedPage() == "Ads" && provider && provider->IsRewardedVideoAvailable())
                    tap(console->WidgetRect("Ads", "Show rewarded video"), Phase::Rewarded);
                break;
            case Phase::Rewarded:
                if (provider && provider->ShowingCard() == LocalAdProvider::Showing::Rewarded) {
                    rewardedShown = true;
                    phase = Phase::Watching;
                }
                break;
            case Phase::Watching:
                if (provider && provider->ShowingCard() == LocalAdProvider::Showing::None)
                    tap(console->TabRect("Game"), Phase::GameTab);
                break;
            case Phase::GameTab:
                if (console->SelectedPage() == "Game") {
                    blobsAfterTaps = rules ? rules->BlobLeft() : -1;
                    tap(console->WidgetRect("Game", "Win level"), Phase::Win);
                }
                break;
            case Phase::Win:
                phase = Phase::Victory;
                break;
            case Phase::Victory: {
                const auto* victory = engine.findObjectOfType<Game::UI::MenuVictory>();
                if (victory && victory->IsShownOrAlmost()) {
                    const auto* save =
                        BrannicTools::Core::Save::SaveMaster::GetSave<BrannicTools::Core::Save::PlayerSave>();
                    savedLevelAtVictory = save ? save->LevelToLoad : -1;
                    phase = Phase::Done;
                    engine.requestQuit();
                }
                break;
            }
            case Phase::Done:
                break;
        }
    });
    EXPECT_EQ(application.Run(), 0);

    EXPECT_EQ(phase, Phase::Done);
    EXPECT_TRUE(rewardedShown);
    EXPECT_TRUE(log.contains("[Debug] rewarded video watched: reward granted"));
    EXPECT_FALSE(log.contains("[Debug] rewarded video not watched"));
    EXPECT_TRUE(log.contains("[Debug] level won from the console"));
    EXPECT_EQ(savedLevelAtVictory, 1);
    // Four taps on the console, and not one blob thrown by them.
    EXPECT_GE(blobsBefore, 1);
    EXPECT_EQ(blobsAfterTaps, blobsBefore);
}

}  // namespace
}  // namespace app
