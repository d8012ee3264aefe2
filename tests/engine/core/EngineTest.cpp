#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "TestLifetime.h"
#include "engine/core/Engine.h"

namespace {

using engine::Engine;
using engine::EngineConfig;

// Engines die in any order (tests replace theirs while another lives); the current one is always alive.
TEST(EngineCurrent, OutOfOrderDestructionNeverLeavesAFreedEngineCurrent) {
    auto outer = std::make_unique<Engine>();
    auto first = std::make_unique<Engine>();
    first = std::make_unique<Engine>();  // the replaced engine dies under the new one
    EXPECT_EQ(Engine::currentOrNull(), first.get());
    first.reset();
    ASSERT_EQ(Engine::currentOrNull(), outer.get());
    Engine::currentOrNull()->random();
    outer.reset();
    EXPECT_EQ(Engine::currentOrNull(), nullptr);

    // Three alive, the middle one dies first, then the top: the bottom one is current again.
    std::vector<std::unique_ptr<Engine>> engines;
    for (int i = 0; i < 3; ++i) engines.push_back(std::make_unique<Engine>());
    engines[1].reset();
    EXPECT_EQ(Engine::currentOrNull(), engines[2].get());
    engines[2].reset();
    EXPECT_EQ(Engine::currentOrNull(), engines[0].get());
    engines[0].reset();
    EXPECT_EQ(Engine::currentOrNull(), nullptr);
}

// One frame of the loop from a fresh engine: how many fixed steps it runs and what it carries over.
struct FrameCase {
    const char* name;
    float frameTime;
    float fixedStep;
    float timeScale;
    int maxCatchUp;
    int frames;
    int expectedSteps;        // over all frames
    double expectedCarry;     // accumulator after the last frame
    float expectedDeltaTime;  // scaled frame time of the last frame
};

class FrameLoop : public ::testing::TestWithParam<FrameCase> {};

TEST_P(FrameLoop, RunsTheFixedStepsTheFrameTimeCallsFor) {
    const FrameCase& c = GetParam();
    EngineConfig config;
    config.fixedDeltaTime = c.fixedStep;
    Engine engine(config);
    engine.time().setTimeScale(c.timeScale);
    engine.time().setMaxCatchUpSteps(c.maxCatchUp);
    int steps = 0;
    auto counting = engine.afterFixedStep.add(test::TestLifetime(), [&steps] { ++steps; });
    for (int i = 0; i < c.frames; ++i) engine.frame(c.frameTime);
    EXPECT_EQ(steps, c.expectedSteps);
    EXPECT_NEAR(engine.time().fixedAccumulator(), c.expectedCarry, 1e-5);
    EXPECT_NEAR(engine.time().deltaTime(), c.expectedDeltaTime, 1e-6f);
    EXPECT_NEAR(engine.time().fixedTime(), c.expectedSteps * static_cast<double>(c.fixedStep), 1e-5);
    engine.afterFixedStep.remove(counting);
}

// The default clip is 1/3 s and the default catch-up cap 8 steps.
INSTANTIATE_TEST_SUITE_P(
    Table, FrameLoop,
    ::testing::Values(FrameCase{"Sixty_fps_waits_for_a_whole_step", 1.f / 60.f, 0.02f, 1.f, 8, 1, 0,
                                1.0 / 60.0, 1.f / 60.f},
                      FrameCase{"Sixty_fps_over_59_frames", 1.f / 60.f, 0.02f, 1.f, 8, 59, 49,
                                59.0 / 60 - 49 * 0.02, 1.f / 60.f},
                      FrameCase{"Thirty_fps_catches_up", 1.f / 30.f, 0.02f, 1.f, 8, 29, 48,
                                29.0 / 30 - 48 * 0.02, 1.f / 30.f},
                      FrameCase{"A_slow_frame_runs_several_steps", 0.05f, 0.02f, 1.f, 8, 1, 2, 0.01, 0.05f},
                      FrameCase{"The_cap_drops_the_backlog", 0.3f, 0.02f, 1.f, 8, 1, 8, 0.0, 0.3f},
                      FrameCase{"A_hitch_is_clipped", 1.f, 0.02f, 1.f, 100, 1, 16, 1.0 / 3.0 - 16 * 0.02,
                                1.f / 3.f},
                      FrameCase{"Time_scale_zero_stops_physics", 0.05f, 0.02f, 0.f, 8, 10, 0, 0.0, 0.f},
                      FrameCase{"Time_scale_two_runs_twice_as_many", 1.f / 60.f, 0.02f, 2.f, 8, 59, 98,
                                118.0 / 60 - 98 * 0.02, 2.f / 60.f}),
    [](const ::testing::TestParamInfo<FrameCase>& testCase) { return std::string(testCase.param.name); });

}  // namespace
