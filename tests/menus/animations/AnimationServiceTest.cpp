/*
 * Plays animation assets on the scene's panel and reads its scale or alpha back after a counted
 * number of frames. A frame is 1/64 s, so a 0.25 s asset takes 16 frames, and with the linear
 * curve 8 frames stand exactly half way. A test starts a playback through the static service,
 * steps the clock, then checks the pose, the callback counters and whether the service still knows
 * the rectangle. Ends by stopping, replacement and destruction are told apart from a natural end
 * mainly by the end callback, which runs in the latter case only.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AnimationTestScene.h"
#include "TestLifetime.h"
#include "engine/core/Log.h"
#include "menus/animations/AnimationExtends.h"
#include "menus/animations/AnimationInstance.h"
#include "menus/animations/AnimationSequence.h"
#include "menus/animations/AnimationService.h"

using namespace BrannicTools::Menus;
using namespace BrannicTools::Menus::Animations;

namespace {
// Adds nothing to the shared scene; deriving gives the tests their own suite name, and the unnamed
// namespace keeps the class local to this source.
class AnimationServiceTest : public menus_test::AnimationTestScene {};
}  // namespace

TEST_F(AnimationServiceTest, APlayOnceAssetReachesItsEndPoseCallsBackAndForgetsTheRectangle) {
    auto settings = asset(0.25f, PlayBack::PlayOnce, {scaling(1.f, 2.f)});
    int ended = 0;
    auto instance = AnimationService::Play(rt, settings, [&ended] { ++ended; });
    ASSERT_NE(instance, nullptr);
    EXPECT_TRUE(AnimationService::IsAnimated(rt));
    EXPECT_FLOAT_EQ(scale(), 1.f) << "the first pose shows at once";
    // 8 of 16 frames give a ratio of 0.5, hence 1 + 0.5 x (2 - 1) = 1.5.
    frames(8);
    EXPECT_FLOAT_EQ(scale(), 1.5f);
    frames(8);
    EXPECT_FLOAT_EQ(scale(), 2.f);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(AnimationService::IsAnimated(rt));
    EXPECT_EQ(AnimationService::Instance()->object().name(), "[Animation Service]");
}

TEST_F(AnimationServiceTest, ALoopCallsBackOnceRightAfterItsSecondIterationStarted) {
    auto settings = asset(0.25f, PlayBack::Loop, {scaling(1.f, 2.f)});
    std::vector<float> scalesAtCallback;
    // The callback records the scale instead of counting, so the test also sees the order: start
    // pose of the new iteration first, callback second.
    auto instance = AnimationService::Play(rt, settings, [&] { scalesAtCallback.push_back(scale()); });
    seconds(1.f);  // four iterations
    ASSERT_EQ(scalesAtCallback.size(), 1u);
    EXPECT_FLOAT_EQ(scalesAtCallback[0], 1.f) << "the second iteration had already put its start pose";
    EXPECT_TRUE(instance->IsPlaying());
    EXPECT_TRUE(AnimationService::IsAnimated(rt)) << "loops stay until stopped";
    AnimationService::Stop(rt);
    EXPECT_FLOAT_EQ(scale(), 2.f) << "stopping jumps to the end pose";
    EXPECT_FALSE(instance->IsPlaying());
}

TEST_F(AnimationServiceTest, APingPongStartsBackwardsFromItsEndPose) {
    // The first iteration runs from 1.2 down to 1 and the second back up, so both midpoints read
    // 1.1.
    auto settings = asset(0.25f, PlayBack::PingPong, {scaling(1.f, 1.2f)});
    AnimationService::Play(rt, settings);
    EXPECT_FLOAT_EQ(scale(), 1.2f);
    frames(8);
    EXPECT_NEAR(scale(), 1.1f, 1e-5f);
    frames(8);
    EXPECT_FLOAT_EQ(scale(), 1.f) << "the first iteration shrinks back to 1";
    frames(8);
    EXPECT_NEAR(scale(), 1.1f, 1e-5f) << "the second grows again";
}

TEST_F(AnimationServiceTest, TheDelayIsTheAssetsUnlessOneAboveZeroIsGiven) {
    auto settings = asset(0.25f, PlayBack::PlayOnce, {scaling(2.f, 3.f)});
    settings->_delay = 0.25f;
    // A given delay of 0 falls back to the asset's 0.25 s, which is 16 frames; the 8 frames after
    // them reach half of 2 to 3.
    AnimationService::Play(rt, settings, 0.f, {});
    EXPECT_FLOAT_EQ(scale(), 2.f) << "the start pose shows during the delay";
    frames(16);
    EXPECT_FLOAT_EQ(scale(), 2.f) << "and holds through it";
    frames(8);
    EXPECT_FLOAT_EQ(scale(), 2.5f);

    // The first playback is only half done here. The scale is set to 1, which is neither pose,
    // before the next playback replaces it.
    rt->transform().setLocalScale(glm::vec3(1.f));
    AnimationService::Play(rt, settings, 0.5f, {});
    // 0.5 s is 32 frames, then 8 more reach the middle. With the asset's own 0.25 s the animation
    // would already be over at 3, and with both delays added it would still show 2.
    frames(32 + 8);
    EXPECT_FLOAT_EQ(scale(), 2.5f) << "half a second of delay, then half the animation";

    // Keeping the element's look during the delay instead.
    AnimationService::Stop(rt);
    // This has to follow the stop, which moves the scale to the end pose. A look of 1 can then be
    // told from the start pose of 2.
    rt->transform().setLocalScale(glm::vec3(1.f));
    settings->_delayBeforeFirstIteration = true;
    AnimationService::Play(rt, settings);
    // 8 frames lie well inside the 16 frames of delay, so the start pose has not been put yet.
    frames(8);
    EXPECT_FLOAT_EQ(scale(), 1.f);
}

TEST_F(AnimationServiceTest, PlayingAnotherAssetEndsTheFirstAtItsEndPoseWithoutItsCallback) {
    auto first = asset(0.25f, PlayBack::PlayOnce, {scaling(1.f, 2.f)});
    auto grow = std::make_shared<AnimationScaleModule>();
    // Growing from the element's own scale makes the second asset depend on where the first one
    // left it.
    grow->_useInitialScaleAsFrom = true;
    grow->_useInitialScaleAsTo = false;
    grow->_toScale = glm::vec3(4.f);
    auto second = asset(0.25f, PlayBack::PlayOnce, {grow});
    int firstEnded = 0;
    AnimationService::Play(rt, first, [&firstEnded] { ++firstEnded; });
    // A quarter of the way the scale is 1.25. Reading 2 below therefore shows that the first
    // playback is ended before the second captures its initial state.
    frames(4);
    auto instance = AnimationService::Play(rt, second);
    EXPECT_EQ(instance->InitialState().LocalScale(), glm::vec3(2.f))
        << "captured from the first one's end pose";
    EXPECT_FLOAT_EQ(scale(), 2.f);
    seconds(1.f);
    EXPECT_EQ(firstEnded, 0);
    EXPECT_FLOAT_EQ(scale(), 4.f);
    EXPECT_TRUE(AnimationService::InstancesPlayingSetting(first).empty());
}

TEST_F(AnimationServiceTest, StoppingCanRestoreTheInitialStateAndRaisesStopped) {
    // 0.5 differs from both the start and the end pose, so only a true restore can bring it back.
    rt->transform().setLocalScale(glm::vec3(0.5f));
    auto settings = asset(1.f, PlayBack::PlayOnce, {scaling(1.f, 2.f)});
    int ended = 0, stopped = 0;
    auto instance = AnimationService::Play(rt, settings, [&ended] { ++ended; });
    instance->Stopped.add(test::TestLifetime(), [&stopped] { ++stopped; });
    frames(8);
    instance->Stop(true);
    EXPECT_FLOAT_EQ(scale(), 0.5f);
    EXPECT_EQ(stopped, 1);
    EXPECT_FALSE(AnimationService::IsAnimated(rt));
    // A full asset length passes after the stop, to show that the end callback does not come late
    // either.
    seconds(1.f);
    EXPECT_EQ(ended, 0);
}

TEST_F(AnimationServiceTest, AnElementDestroyedWhilePlayingEndsItsPlaybackWithoutCallback) {
    auto settings = asset(0.25f, PlayBack::PlayOnce, {scaling(1.f, 2.f)});
    int ended = 0;
    auto instance = AnimationService::Play(rt, settings, [&ended] { ++ended; });
    frames(4);
    rt->object().destroy();
    // Runs well past the 0.25 s the asset would have taken. From here on only the instance and the
    // counter are looked at, since rt's object was destroyed.
    seconds(0.5f);
    EXPECT_EQ(ended, 0);
    EXPECT_FALSE(instance->IsPlaying());
}

TEST_F(AnimationServiceTest, MissingRectanglesAndAssetsAreWarnedAboutAndPlayNothing) {
    // Has to exist before the calls whose warnings it captures.
    engine::LogCapture log;
    EXPECT_EQ(AnimationService::Play(nullptr, asset(1.f, PlayBack::PlayOnce, {})), nullptr);
    EXPECT_TRUE(log.contains("Trying to animate a null RectTransform..."));
    EXPECT_EQ(AnimationService::Play(rt, nullptr), nullptr);
    EXPECT_TRUE(log.contains("Trying to play a null AnimationSetting..."));
    // The vector type is spelled out because bare braces could also stand for an empty settings
    // pointer.
    EXPECT_EQ(AnimationService::Play(rt, std::vector<AnimationService::SettingsPtr>{}), nullptr);
    EXPECT_TRUE(log.contains("Trying to play a null AnimationSetting sequence..."));
    EXPECT_FALSE(AnimationService::IsAnimated(rt));
}

TEST_F(AnimationServiceTest, ASequencePlaysItsAssetsInOrderAndStopsWhereItIsStopped) {
    auto grow = asset(0.25f, PlayBack::PlayOnce, {scaling(1.f, 2.f)});
    auto shrink = asset(0.25f, PlayBack::PlayOnce, {scaling(2.f, 0.5f)});
    std::vector<std::string> order;
    // A single callback belongs to the whole sequence, so it stays silent when the first asset
    // ends at frame 16.
    auto sequence = AnimationService::Play(rt, {grow, shrink}, [&order] { order.push_back("end"); });
    ASSERT_NE(sequence, nullptr);
    frames(16);
    EXPECT_FLOAT_EQ(scale(), 2.f) << "the second asset starts from its own start pose";
    EXPECT_TRUE(order.empty());
    frames(16);
    EXPECT_FLOAT_EQ(scale(), 0.5f);
    EXPECT_EQ(order, (std::vector<std::string>{"end"})) << "after the last asset";
    EXPECT_TRUE(sequence->IsFinished());

    std::vector<int> steps;
    // Here there is one callback per asset. Stopping during the first asset runs neither of them,
    // not even that of the asset that was playing.
    auto stopped =
        AnimationService::Play(rt, {grow, shrink},
                               std::vector<AnimationService::Callback>{[&steps] { steps.push_back(0); },
                                                                       [&steps] { steps.push_back(1); }});
    frames(4);
    stopped->Stop();
    EXPECT_FLOAT_EQ(scale(), 2.f) << "the current asset ends at its end pose";
    seconds(1.f);
    EXPECT_TRUE(steps.empty()) << "and the rest never plays";
}

TEST_F(AnimationServiceTest, DispatchingPairsRectanglesWithAssetsUpToTheShorterList) {
    engine::RectTransform* second = engine::UiBuilder::rect("Second", &canvas->object());
    engine::RectTransform* third = engine::UiBuilder::rect("Third", &canvas->object());
    auto grow = asset(0.25f, PlayBack::PlayOnce, {scaling(1.f, 2.f)});
    auto instances = AnimationExtends::PlayAnimationDispatch({rt, second, third}, {grow, grow});
    EXPECT_EQ(instances.size(), 2u);
    EXPECT_TRUE(AnimationService::IsAnimated(rt));
    EXPECT_TRUE(AnimationService::IsAnimated(second));
    EXPECT_FALSE(AnimationService::IsAnimated(third));
    // One asset for all rectangles starts three playbacks. Those on rt and second replace the ones
    // already running there, which is why the asset is then played by 3 instances and not by 5.
    EXPECT_EQ(AnimationExtends::PlayAnimationDispatch({rt, second, third}, grow).size(), 3u);
    EXPECT_EQ(AnimationService::InstancesPlayingSetting(grow).size(), 3u);
    AnimationService::StopAllAnimations();
    EXPECT_FALSE(AnimationService::IsAnimated(third));
    EXPECT_FLOAT_EQ(scaleOf(third), 2.f);
}

TEST_F(AnimationServiceTest, ARepeatingAssetOfNoLengthRepeatsOncePerFrame) {
    int ended = 0;
    AnimationService::Play(rt, asset(0.f, PlayBack::Loop, {scaling(1.f, 2.f)}), [&ended] { ++ended; });
    // Returning from these frames at all shows that a zero length does not keep iterating within
    // one frame. The callback still comes once, as for any loop.
    frames(10);
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(AnimationService::IsAnimated(rt));
}

TEST_F(AnimationServiceTest, AlphaGroupFadesAndDelayedActionsRunOnGameTime) {
    AnimationService* service = AnimationService::Instance();
    bool faded = false;
    service->FadeOut(group, 0.25f, [&faded] { faded = true; });
    EXPECT_FLOAT_EQ(group->alpha(), 1.f);
    frames(8);
    EXPECT_FLOAT_EQ(group->alpha(), 0.5f);
    // The new fade starts from 0, not from the 0.5 reached so far, and the callback of the
    // replaced fade is dropped.
    service->FadeIn(group, 0.25f);  // replaces the running fade of the group
    EXPECT_FLOAT_EQ(group->alpha(), 0.f);
    seconds(0.5f);
    EXPECT_FALSE(faded);
    EXPECT_FLOAT_EQ(group->alpha(), 1.f);

    int acted = 0;
    AnimationService::ActionIn([&acted] { ++acted; }, 0.25f);
    // With the time scale at 0 the following second adds no game time, so the full 0.25 s is still
    // to wait once the scale is back at 1.
    engine.time().setTimeScale(0.f);
    seconds(1.f);
    EXPECT_EQ(acted, 0);
    engine.time().setTimeScale(1.f);
    seconds(0.25f);
    EXPECT_EQ(acted, 1);
    EXPECT_FALSE(AnimationService::ActionIn({}, 0.f)) << "nothing to run";
}

TEST_F(AnimationServiceTest, TheServiceLivesUnderTheMenuManagerWhenThereIsOne) {
    // The manager is made before this test first asks for the service, which then hangs below it;
    // a second request gives the same service.
    MenuManager* manager = makeManager();
    AnimationService* service = AnimationService::Instance();
    EXPECT_EQ(service->object().parent(), &manager->object());
    EXPECT_EQ(AnimationService::Instance(), service);
}
