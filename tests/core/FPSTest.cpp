#include <gtest/gtest.h>

#include <vector>

#include "TestLifetime.h"
#include "core/FPS.h"
#include "engine/core/Engine.h"

namespace BrannicTools::Core {
namespace {

class FPSTest : public ::testing::Test {
  protected:
    FPSTest() {
        _connection = FPS::Updated.add(test::TestLifetime(), [this](int fps) { _updates.push_back(fps); });
    }
    ~FPSTest() override { FPS::Updated.remove(_connection); }

    engine::Engine _engine;
    std::vector<int> _updates;
    engine::Connection _connection;
};

TEST_F(FPSTest, CountsTheFramesOfEachPeriodAndCarriesTheSurplusOver) {
    EXPECT_EQ(FPS::GetFPS(), 60) << "no measurement yet";
    engine::Object* meter = _engine.find(FPS::FPS_NAME);
    ASSERT_NE(meter, nullptr);
    EXPECT_TRUE(meter->isPersistent());

    // 61 frames of 0.0164 s first reach 1 s (1.0004 s); the 0.0004 s over counts towards the next period.
    _engine.run(70, 0.0164f);
    ASSERT_EQ(_updates.size(), 1u);
    EXPECT_EQ(_updates[0], 61);
    EXPECT_EQ(FPS::GetFPS(), 61);
}

TEST_F(FPSTest, SurplusTimeShortensTheNextPeriod) {
    FPS::GetFPS();
    // 0.3 s frames: 4 frames reach 1.2 s, leaving 0.2 s, so 3 frames (1.1 s) close the next period.
    _engine.run(12, 0.3f);
    ASSERT_GE(_updates.size(), 2u);
    EXPECT_EQ(_updates[0], 4);
    EXPECT_EQ(_updates[1], 3);
}

TEST_F(FPSTest, RegainingFocusStartsCountingAfresh) {
    constexpr float kDt = 1.f / 32.f;  // exact in binary: 32 frames are exactly one period
    FPS::GetFPS();
    _engine.run(20, kDt);
    _engine.notifyFocus(false);
    _engine.run(100, kDt);
    EXPECT_TRUE(_updates.empty()) << "nothing is counted while the app is away";
    _engine.notifyFocus(true);
    EXPECT_EQ(FPS::GetFPS(), 60);
    _engine.run(40, kDt);
    ASSERT_EQ(_updates.size(), 1u) << "the 20 frames before losing focus are forgotten";
    EXPECT_EQ(_updates[0], 32);
}

}  // namespace
}  // namespace BrannicTools::Core
