/*
 * Drives TouchInput with injected events and with ScriptedInput scripts. Events show up in
 * touches() after the next beginFrame, so each test injects or applies first, then begins the
 * frame, then looks. A script is parsed into steps tied to frame numbers, and apply feeds the
 * steps of one frame into the input. When parsing or loading fails, the result is empty and the
 * error string says why.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/input/ScriptedInput.h"
#include "engine/input/TouchInput.h"
#include "engine/io/TempDir.h"
#include "engine/io/TextFile.h"

using namespace engine;

TEST(TouchInput, PhasesFollowPressMoveHoldRelease) {
    TouchInput in;
    in.setScreen(100, 200, 100, 200);
    in.injectDown(0, {10, 10});
    in.beginFrame();
    ASSERT_EQ(in.touchCount(), 1);
    EXPECT_EQ(in.touches()[0].phase, TouchPhase::Began);
    in.injectMove(0, {20, 10});
    in.beginFrame();
    EXPECT_EQ(in.touches()[0].phase, TouchPhase::Moved);
    EXPECT_EQ(in.touches()[0].deltaPosition, glm::vec2(10, 0));
    // No event arrived since the last frame, so the finger still held down turns from Moved to
    // Stationary.
    in.beginFrame();
    EXPECT_EQ(in.touches()[0].phase, TouchPhase::Stationary);
    in.injectUp(0, {25, 10});
    in.beginFrame();
    EXPECT_EQ(in.touches()[0].phase, TouchPhase::Ended);
    EXPECT_EQ(in.touches()[0].position, glm::vec2(25, 10));
    // A released touch stays listed for one frame as Ended and is dropped by the following
    // beginFrame.
    in.beginFrame();
    EXPECT_EQ(in.touchCount(), 0);
}

// Both events arrive before one beginFrame, but the phases are spread over two frames; reporting
// Ended at once would hide the press from code that waits for Began.
TEST(TouchInput, PressAndReleaseInOneFrameIsNotLost) {
    TouchInput in;
    in.injectDown(0, {5, 5});
    in.injectUp(0, {5, 5});
    in.beginFrame();
    ASSERT_EQ(in.touchCount(), 1);
    EXPECT_EQ(in.touches()[0].phase, TouchPhase::Began);
    in.beginFrame();
    ASSERT_EQ(in.touchCount(), 1);
    EXPECT_EQ(in.touches()[0].phase, TouchPhase::Ended);
}

// Finger 0 was never pressed, so neither event may create a touch.
TEST(TouchInput, StrayMovesAndReleasesAreIgnored) {
    TouchInput in;
    in.injectMove(0, {1, 1});
    in.injectUp(0, {1, 1});
    in.beginFrame();
    EXPECT_EQ(in.touchCount(), 0);
}

TEST(ScriptedInput, ParsesStepsAndConvertsToBottomLeftPixels) {
    std::string error;
    auto script =
        ScriptedInput::parse("# throw\n\n3 down 0.5 0.9\n4 move 0.25 0.9 # left\n5 up 0.25 0.9\n", error);
    ASSERT_TRUE(script) << error;
    ASSERT_EQ(script->steps().size(), 3u);
    TouchInput in;
    in.setScreen(200, 100, 200, 100);
    // Applies just the first step. Script coordinates are fractions of the screen with y counted
    // from the top, so 0.5 and 0.9 on a 200 by 100 screen become x = 100 and y = (1 - 0.9) * 100 =
    // 10.
    script->apply(3, in);
    in.beginFrame();
    ASSERT_EQ(in.touchCount(), 1);
    EXPECT_FLOAT_EQ(in.touches()[0].position.x, 100.f);
    EXPECT_NEAR(in.touches()[0].position.y, 10.f, 1e-4);
}

// Covers a missing coordinate, an unknown action, a frame that is no number, a coordinate above 1,
// a surplus field and frame 0. The second text starts with an empty line, which still counts
// towards the line number.
TEST(ScriptedInput, MalformedLinesNameTheLine) {
    const struct {
        const char* text;
        const char* needle;
    } cases[] = {
        {"1 down 0.5\n", "line 1"},     {"\n2 jump 0.5 0.5\n", "line 2"}, {"x down 0.5 0.5\n", "line 1"},
        {"1 down 1.5 0.5\n", "line 1"}, {"1 down 0.5 0.5 9\n", "line 1"}, {"0 down 0.5 0.5\n", "line 1"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(ScriptedInput::parse(c.text, error)) << c.text;
        EXPECT_NE(error.find(c.needle), std::string::npos) << error;
    }
}

TEST(ScriptedInput, TinyCoordinatesAreNumbersAndHugeOnesAreOutOfRange) {
    std::string error;
    // 1e-320 fits a double as a subnormal but is too small for a float, so it is stored as 0.
    // 1e-400 is below even the smallest double and is refused.
    auto script = ScriptedInput::parse("1 down 1e-320 0.5\n", error);
    ASSERT_TRUE(script) << error;
    EXPECT_EQ(script->steps()[0].x, 0.f);
    EXPECT_FALSE(ScriptedInput::parse("1 down 1e-400 0.5\n", error));
    EXPECT_NE(error.find("out of range"), std::string::npos) << error;
    EXPECT_FALSE(ScriptedInput::parse("99999999999999999999 down 0.5 0.5\n", error));
    EXPECT_NE(error.find("frame out of range"), std::string::npos) << error;
}

// Steps are applied at their frame whatever order the file lists them in.
TEST(ScriptedInput, StepsAdvanceInFrameOrder) {
    std::string error;
    auto script = ScriptedInput::parse("5 down 0.5 0.5\n2 down 0.1 0.5\n3 up 0.1 0.5\n9 up 0.5 0.5\n", error);
    ASSERT_TRUE(script) << error;
    TouchInput in;
    in.setScreen(100, 100, 100, 100);
    std::vector<int> began, ended;
    for (int frame = 1; frame <= 10; ++frame) {
        script->apply(frame, in);
        in.beginFrame();
        // Nothing is down on frames 1, 4 and 10, so touches()[0] would not exist there.
        if (in.touchCount() != 1) continue;
        if (in.touches()[0].phase == TouchPhase::Began) began.push_back(frame);
        if (in.touches()[0].phase == TouchPhase::Ended) ended.push_back(frame);
    }
    EXPECT_EQ(began, (std::vector<int>{2, 5}));
    EXPECT_EQ(ended, (std::vector<int>{3, 9}));
}

TEST(ScriptedInput, LoadNeedsARegularFileOfBoundedSize) {
    test::TempDir dir;
    std::string error;
    EXPECT_FALSE(ScriptedInput::load(dir.path().string(), error));
    EXPECT_NE(error.find("a directory"), std::string::npos) << error;
    // Reading this device never reaches an end, so it has to be refused by its kind and not by the
    // amount read.
    EXPECT_FALSE(ScriptedInput::load("/dev/zero", error));
    EXPECT_NE(error.find("a device"), std::string::npos) << error;

    const auto big = dir.path() / "big.txt";
    ASSERT_TRUE(TextFile::write(big, "1 down 0.5 0.5\n"));
    // One byte over the limit. The file begins with a valid step, so its size is what gets it
    // refused.
    std::filesystem::resize_file(big, ScriptedInput::MAX_BYTES + 1);  // sparse: costs no disk
    EXPECT_FALSE(ScriptedInput::load(big.string(), error));
    EXPECT_NE(error.find("too large"), std::string::npos) << error;
}
