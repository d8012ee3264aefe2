// A designer's tool rather than a test (disabled, so CTest never runs it): plays each level of the real game
// headless with PlayBot over several seeds and prints how often it is won, how many blobs are left at a win
// and how much of the enemy still stands at a loss, first with perfect aim, then with a human's hand (aim
// error and reaction time drawn from a seeded generator): the human's rates are the ones the level curve is
// tuned to. A third bot that throws every blob away must lose.
//
//   blobsiege_tests --gtest_also_run_disabled_tests --gtest_filter='*LevelWinRates*'
//
// One test per level, so levels can run side by side (`--gtest_filter='*LevelWinRates*/3'`, see the README).
// BLOBSIEGE_WINRATE_SEEDS sets how many seeds each level is played with (8 unless set),
// BLOBSIEGE_WINRATE_LOSE_SEEDS how many of them the throw-away bot plays (2 unless set).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/Application.h"
#include "engine/core/Engine.h"
#include "engine/input/TouchInput.h"
#include "game/data/EnemyData.h"
#include "game/enemy/EnemyController.h"
#include "game/level/GameManager.h"
#include "screens/MainMenu.h"
#include "screens/MenuDefeat.h"
#include "screens/MenuVictory.h"
#include "tests/app/PlayBot.h"
#include "tests/engine/io/TempDir.h"

namespace app {
namespace {

using testing::PlayBot;

// Ten minutes of play at 30 frames a second: far more than any level lasts.
constexpr int kMaxFrames = 30 * 600;
// Frames the home screen is left to settle before its play button is used.
constexpr int kHomeSettle = 30;

int EnvInt(const char* name, int fallback) {
    const char* text = std::getenv(name);
    if (!text || !*text) return fallback;
    const int value = std::atoi(text);
    return value > 0 ? value : fallback;
}

struct Outcome {
    enum class End { Won, Lost, Unfinished } end = End::Unfinished;
    int blobsLeft = 0;      // at a win
    float enemyLeft = 1.f;  // share of the carving still to do at a loss (1 = untouched)
    int blobCount = 0;
    int carves = 0;           // merges that bit into the body
    float carvedShare = 0.f;  // of the area the level asks to carve, over all carves
};

// One run of the game from a fresh data directory, starting at `level`, until a result screen shows.
Outcome PlayOnce(int level, std::uint64_t seed, PlayBot bot) {
    engine::test::TempDir dir;
    AppOptions options;
    options.headless = true;
    options.frames = kMaxFrames;
    options.fixedDt = 1.0 / 30.0;
    options.width = 270;
    options.height = 480;
    options.level = level;
    options.seed = seed;
    options.dataDir = (dir.path() / "data").string();
    options.noAnalytics = true;

    Outcome outcome;
    int homeShownFor = 0;
    const Game::EnemyController* watched = nullptr;
    float lastSize = 0.f;
    Application application(options);
    application.SetFrameHook([&](int /*frame*/) {
        engine::Engine& engine = engine::Engine::current();
        auto* touch = engine.services().get<engine::TouchInput>();
        if (!touch) return;
        Game::GameManager* rules = Game::GameManager::Instance();
        if (rules && rules->BlobCount() > 0) outcome.blobCount = rules->BlobCount();
        // Each drop of the body's area is one carve (two merges in the same frame count as one).
        if (const Game::EnemyController* enemy = rules ? rules->Enemy() : nullptr) {
            if (enemy != watched) {
                watched = enemy;
                lastSize = enemy->StartEnemySize();
            }
            const float carveGoal =
                enemy->Data() ? enemy->StartEnemySize() * enemy->Data()->DestroyPercentage() : 0.f;
            if (enemy->CurrentEnemySize() < lastSize - 1e-4f && carveGoal > 0.f) {
                ++outcome.carves;
                outcome.carvedShare += (lastSize - enemy->CurrentEnemySize()) / carveGoal;
            }
            lastSize = enemy->CurrentEnemySize();
        }
        const auto* victory = engine.findObjectOfType<Game::UI::MenuVictory>();
        const auto* defeat = engine.findObjectOfType<Game::UI::MenuDefeat>();
        if ((victory && victory->IsShownOrAlmost()) || (defeat && defeat->IsShownOrAlmost())) {
            const bool won = victory && victory->IsShownOrAlmost();
            outcome.end = won ? Outcome::End::Won : Outcome::End::Lost;
            if (rules) outcome.blobsLeft = rules->BlobLeft();
            if (rules && rules->Enemy()) outcome.enemyLeft = rules->Enemy()->LastProgress();
            engine.requestQuit();
            return;
        }
        // From the fourth level on play starts from the home screen's play button.
        auto* home = engine.findObjectOfType<Game::UI::MainMenu>();
        if (home && home->State() == BrannicTools::Menus::Menu::States::Shown && rules &&
            !rules->IsGameStarted()) {
            if (++homeShownFor == kHomeSettle) home->OnPlayButtonClicked();
            return;
        }
        homeShownFor = 0;
        bot.Step(engine, *touch);
    });
    application.Run();
    return outcome;
}

class LevelWinRates : public ::testing::TestWithParam<int> {};

// Wins of the human-handed bot over the seeds, as "w/n (p%)". It comes first on the line, where the chart
// (tools/win_rates_chart.py) reads the win rate.
std::string HumanWins(int level, int seeds) {
    int wins = 0;
    for (int s = 0; s < seeds; ++s) {
        const auto seed = 3000u + static_cast<std::uint64_t>(s);
        wins +=
            PlayOnce(level, seed, PlayBot(PlayBot::Goal::Win, PlayBot::Human(seed))).end == Outcome::End::Won;
    }
    char text[48];
    std::snprintf(text, sizeof text, "%d/%d (%3.0f%%)", wins, seeds, 100.0 * wins / seeds);
    return text;
}

TEST_P(LevelWinRates, PlayBotOverSeeds) {
    const int level = GetParam();
    const int seeds = EnvInt("BLOBSIEGE_WINRATE_SEEDS", 8);
    const int loseSeeds = std::min(seeds, EnvInt("BLOBSIEGE_WINRATE_LOSE_SEEDS", 2));
    const std::string human = HumanWins(level, seeds);

    int wins = 0, losses = 0, unfinished = 0, blobCount = 0, carves = 0;
    float carvedShare = 0.f;
    std::vector<int> blobsLeft;
    std::vector<float> enemyLeft;
    for (int s = 0; s < seeds; ++s) {
        const Outcome outcome =
            PlayOnce(level, 1000u + static_cast<std::uint64_t>(s), PlayBot(PlayBot::Goal::Win));
        blobCount = outcome.blobCount;
        carves += outcome.carves;
        carvedShare += outcome.carvedShare;
        switch (outcome.end) {
            case Outcome::End::Won:
                ++wins;
                blobsLeft.push_back(outcome.blobsLeft);
                break;
            case Outcome::End::Lost:
                ++losses;
                enemyLeft.push_back(outcome.enemyLeft);
                break;
            case Outcome::End::Unfinished:
                ++unfinished;
                break;
        }
    }
    int thrownAwayLost = 0;
    float thrownAwayLeft = 0.f;
    for (int s = 0; s < loseSeeds; ++s) {
        const Outcome outcome =
            PlayOnce(level, 2000u + static_cast<std::uint64_t>(s), PlayBot(PlayBot::Goal::Lose));
        thrownAwayLost += outcome.end == Outcome::End::Lost;
        thrownAwayLeft += outcome.end == Outcome::End::Won ? 0.f : outcome.enemyLeft;
    }

    std::string left, progress;
    for (int b : blobsLeft) left += std::to_string(b) + " ";
    for (float p : enemyLeft) {
        char text[16];
        std::snprintf(text, sizeof text, "%.0f%% ", 100.f * p);
        progress += text;
    }
    // A carve's share of the area the level asks for, and carves per run: what blob counts are made of.
    const float perCarve = carves ? 100.f * carvedShare / static_cast<float>(carves) : 0.f;
    std::printf(
        "level %2d  blobs %2d  won %s by hand, %d/%d (%3.0f%%) aimed perfectly  blobs left at wins: %-24s "
        "enemy left "
        "at losses: %-24s"
        "carves/run %4.1f at %4.1f%% each%s  throw-away bot lost %d/%d (%.0f%% left)\n",
        level, blobCount, human.c_str(), wins, seeds, 100.0 * wins / seeds, left.empty() ? "-" : left.c_str(),
        progress.empty() ? "-" : progress.c_str(), static_cast<float>(carves) / static_cast<float>(seeds),
        perCarve, unfinished ? (" unfinished " + std::to_string(unfinished)).c_str() : "", thrownAwayLost,
        loseSeeds, loseSeeds ? 100.f * thrownAwayLeft / static_cast<float>(loseSeeds) : 0.f);
    std::fflush(stdout);
    // A level nobody can lose tells the designer as much as one nobody can win.
    EXPECT_EQ(thrownAwayLost, loseSeeds) << "throwing every blob away won level " << level;
}

INSTANTIATE_TEST_SUITE_P(DISABLED_Levels, LevelWinRates, ::testing::Range(0, 13));

}  // namespace
}  // namespace app
