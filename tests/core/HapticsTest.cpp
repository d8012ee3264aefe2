/*
 * Checks when a haptic request is let through and what it leaves behind. A request passes the
 * on/off switch and a rate limit of 0.1 s, which force overrides, before it reaches the device
 * found among the engine's services. The switch and the limit are static, so the fixture resets
 * them around each test; the outcome is read from the return value, the device's play count and
 * history, and the log.
 */
#include <gtest/gtest.h>

#include "core/Haptics.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/HapticsDevice.h"

namespace BrannicTools::Core {
namespace {

using Type = Haptics::HapticsType;

class HapticsTest : public ::testing::Test {
  protected:
    HapticsTest() {
        Haptics::ResetRateLimit();
        Haptics::SetUseHaptics(true);
        _engine.services().provide(&_device);
        _engine.frame(1.f);  // past the rate limit of the run's first instant
    }
    ~HapticsTest() override { Haptics::SetUseHaptics(true); }

    engine::Engine _engine;
    // Made with false, the device moves no hardware but still counts and records what it is asked
    // to play.
    engine::HapticsDevice _device{false};
};

TEST_F(HapticsTest, RateLimitForceAndSwitch) {
    struct Case {
        const char* name;
        bool use;
        bool force;
        double gap;  // seconds between the two plays
        bool first, second;
    };
    const Case cases[] = {
        {"within 0.1 s", true, false, 0.05, true, false},
        {"forced", true, true, 0.05, true, true},
        {"after 0.1 s", true, false, 0.1, true, true},
        {"switched off", false, false, 0.5, false, false},
    };
    for (const Case& c : cases) {
        Haptics::SetUseHaptics(c.use);
        // A full second lets the limit left by the previous case run out, so the first play of a
        // case depends on its own settings alone.
        _engine.frame(1.f);
        const std::size_t before = _device.playCount();
        EXPECT_EQ(Haptics::PlayHaptic(Type::LightImpact, c.force), c.first) << c.name;
        _engine.frame(static_cast<float>(c.gap));
        EXPECT_EQ(Haptics::PlayHaptic(Type::LightImpact, c.force), c.second) << c.name;
        // Refused plays must not reach the device: true and false give 0 + 1 = 1 new play, two
        // refusals give 0.
        EXPECT_EQ(_device.playCount() - before, std::size_t(c.first) + std::size_t(c.second)) << c.name;
    }
}

TEST_F(HapticsTest, PlaysThePresetOfTheSameNameAndLogsWhenNothingRumbles) {
    engine::LogCapture log;
    ASSERT_TRUE(Haptics::PlayHaptic(Type::HeavyImpact));
    ASSERT_FALSE(_device.history().empty());
    EXPECT_EQ(_device.history().back(), engine::HapticPreset::HeavyImpact);
    EXPECT_TRUE(log.contains("[Haptics] HeavyImpact (no haptics device)"));
    EXPECT_EQ(log.lines().back().level, engine::LogLevel::Debug);

    // Forced, so the rate limit cannot be the reason for the refusal.
    EXPECT_FALSE(Haptics::PlayHaptic(Type::None, true)) << "None has no pattern";
}

TEST_F(HapticsTest, WithoutADeviceTheCallIsStillLogged) {
    // Providing null takes the fixture's device away again; the request still counts as played.
    _engine.services().provide<engine::HapticsDevice>(nullptr);
    engine::LogCapture log;
    EXPECT_TRUE(Haptics::PlayHaptic(Type::Success));
    EXPECT_TRUE(log.contains("[Haptics] Success (no haptics device)"));
}

}  // namespace
}  // namespace BrannicTools::Core
