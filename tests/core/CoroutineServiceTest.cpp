/*
 * Checks delayed calls that run on a service object instead of on the caller's own object. Each
 * test schedules callbacks that raise a counter, then runs frames of fixed length and compares the
 * counter before and after the moment a call is due. The service needs a live engine, whose time
 * scale also governs the delays.
 */
#include <gtest/gtest.h>

#include "core/CoroutineService.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace BrannicTools::Core {
namespace {

constexpr float kDt = 1.f / 60.f;

TEST(CoroutineServiceTest, DelayWaitsScaledTimeAndStandsStillAtTimeScaleZero) {
    engine::Engine engine;
    int calls = 0;
    engine.time().setTimeScale(0.f);
    CoroutineService::Delay(0.5f, [&] { ++calls; });
    engine.run(120, kDt);
    EXPECT_EQ(calls, 0);

    engine.time().setTimeScale(1.f);
    // The two seconds at scale zero counted for nothing. 25 frames are about 0.42 s, short of 0.5
    // s, and ten more make about 0.58 s.
    engine.run(25, kDt);
    EXPECT_EQ(calls, 0);
    engine.run(10, kDt);
    EXPECT_EQ(calls, 1);
    engine.run(60, kDt);
    EXPECT_EQ(calls, 1);
}

TEST(CoroutineServiceTest, DelaysOutliveTheirCallerAndStopCancelsThem) {
    engine::Engine engine;
    int kept = 0;
    int cancelled = 0;
    engine::Object* caller = engine.createObject("Screen");
    CoroutineService::Delay(0.1f, [&] { ++kept; });
    const engine::RoutineHandle handle = CoroutineService::Delay(0.1f, [&] { ++cancelled; });
    caller->destroy();
    CoroutineService::Stop(handle);
    engine.run(30, kDt);
    EXPECT_EQ(kept, 1);
    EXPECT_EQ(cancelled, 0);

    engine::Object* service = engine.find(CoroutineService::OBJECT_NAME);
    ASSERT_NE(service, nullptr);
    EXPECT_TRUE(service->isPersistent());
}

TEST(CoroutineServiceTest, DelayOneFrameRunsOnTheNextFrameAndStopAllCancelsEverything) {
    engine::Engine engine;
    int calls = 0;
    CoroutineService::DelayOneFrame([&] { ++calls; });
    EXPECT_EQ(calls, 0);
    engine.frame(kDt);
    EXPECT_EQ(calls, 1);

    // Even a delay of zero is not run inside the call, so StopAll still finds both of these
    // waiting.
    CoroutineService::Delay(0.f, [&] { ++calls; });
    CoroutineService::DelayOneFrame([&] { ++calls; });
    CoroutineService::StopAll();
    engine.run(3, kDt);
    EXPECT_EQ(calls, 1);
}

TEST(CoroutineServiceTest, WithoutAnEngineStartAndStopLogAndDoNothing) {
    ASSERT_EQ(engine::Engine::currentOrNull(), nullptr);
    engine::LogCapture log;
    EXPECT_FALSE(CoroutineService::Delay(1.f, [] {}));
    CoroutineService::Stop({});
    // One message comes from Delay, which returns an empty handle, and one from Stop.
    EXPECT_EQ(log.count("Instance do not exists"), 2);
}

}  // namespace
}  // namespace BrannicTools::Core
