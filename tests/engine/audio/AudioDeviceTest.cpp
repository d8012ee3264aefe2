/*
 * Checks the audio device in its two modes. Simulated, it has no output and its voices move on
 * only when advance() is called, so play times can be checked exactly; with output, it plays
 * through SDL and needs a driver. In both, play() returns a handle with which a voice is queried,
 * changed or stopped, and the request is noted in a history. The SDL audio state belongs to the
 * whole process, so the output tests skip themselves when they do not find it as they need it.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/audio/AudioDevice.h"

using namespace engine;

namespace {

// The number of samples is seconds times rate: one second at the default rate is 1000 samples.
std::shared_ptr<const AudioClip> clipOf(const char* name, double seconds, int rate = 1000) {
    return std::make_shared<const AudioClip>(
        name, rate, std::vector<float>(static_cast<std::size_t>(seconds * rate), 0.25f));
}

AudioDevice::Options simulated(int channels = 4) {
    AudioDevice::Options o;
    o.enabled = false;
    o.channels = channels;
    return o;
}

}  // namespace

TEST(AudioDeviceSimulated, VoicesLastTheirClipAtTheirPitch) {
    AudioDevice device(simulated());
    EXPECT_FALSE(device.hasOutput());
    EXPECT_EQ(device.driverName(), "simulated");
    const auto clip = clipOf("beep", 1.0);
    // The three values are volume, pitch and loop. Pitch also sets the speed, so at 2.0 the
    // one-second clip is over after 0.5 s.
    const AudioVoice normal = device.play(clip, {1.0f, 1.0f, false});
    const AudioVoice fast = device.play(clip, {0.5f, 2.0f, false});
    const AudioVoice looped = device.play(clip, {1.0f, 1.0f, true});
    EXPECT_EQ(device.playingCount(), 3);
    device.advance(0.75);
    EXPECT_TRUE(device.isPlaying(normal));
    EXPECT_FALSE(device.isPlaying(fast));
    EXPECT_DOUBLE_EQ(device.position(normal), 0.75);
    // The clock is now at 1.25 s: the normal voice has passed its end at 1 s, and the looped one
    // has wrapped round to 0.25 s.
    device.advance(0.5);
    EXPECT_FALSE(device.isPlaying(normal));
    EXPECT_TRUE(device.isPlaying(looped));
    EXPECT_NEAR(device.position(looped), 0.25, 1e-9);
    device.stop(looped);
    EXPECT_EQ(device.playingCount(), 0);
}

TEST(AudioDeviceSimulated, GrowsChannelsAndStaleHandlesNeverTouchTheNewSound) {
    AudioDevice device(simulated(2));
    const auto clip = clipOf("beep", 1.0);
    std::vector<AudioVoice> voices;
    // Five voices on two channels: the device adds channels and neither refuses a sound nor cuts
    // one off.
    for (int i = 0; i < 5; ++i) voices.push_back(device.play(clip, {}));
    EXPECT_GE(device.channelCount(), 5);
    EXPECT_EQ(device.playingCount(), 5);

    device.advance(2.0);
    const AudioVoice reused = device.play(clip, {0.7f, 1.0f, false});
    EXPECT_EQ(reused.channel, voices[0].channel);  // a finished channel is taken before growing
    // The old handle names the same channel as the new voice but a sound that is over, so neither
    // call may affect what plays there now.
    device.stop(voices[0]);
    device.setVolume(voices[0], 0.0f);
    EXPECT_TRUE(device.isPlaying(reused));
    EXPECT_FLOAT_EQ(device.volume(reused), 0.7f);
}

TEST(AudioDeviceSimulated, RecordsWhatWasPlayedWithinItsLimit) {
    AudioDevice::Options o = simulated();
    o.historyLimit = 3;
    AudioDevice device(o);
    // Moves the clock before the first play, so the recorded time of 1.5 can be told from a
    // default of zero.
    device.advance(1.5);
    for (const char* name : {"a", "b", "c", "d"}) device.play(clipOf(name, 0.1), {0.5f, 1.25f, true});
    ASSERT_EQ(device.history().size(), 3u);
    // With a limit of three, the fourth play pushes out the oldest entry, a.
    EXPECT_EQ(device.history().front().clip, "b");
    EXPECT_EQ(device.history().back().clip, "d");
    EXPECT_FLOAT_EQ(device.history().back().volume, 0.5f);
    EXPECT_FLOAT_EQ(device.history().back().pitch, 1.25f);
    EXPECT_TRUE(device.history().back().loop);
    EXPECT_DOUBLE_EQ(device.history().back().time, 1.5);
}

TEST(AudioDeviceSimulated, RefusesMissingOrEmptyClips) {
    AudioDevice device(simulated());
    EXPECT_FALSE(device.play(nullptr, {}).valid());
    EXPECT_FALSE(
        device.play(std::make_shared<const AudioClip>("empty", 1000, std::vector<float>{}), {}).valid());
    // A refused clip leaves no trace in the history either.
    EXPECT_TRUE(device.history().empty());
}

// Runs through SDL's dummy driver: real mixing, no sound hardware needed.
TEST(AudioDeviceOutput, PlaysThroughTheMixerAndOnlyOneDeviceOwnsIt) {
    AudioDevice::Options o;
    o.driver = "dummy";
    o.channels = 2;
    AudioDevice device(o);
    if (!device.hasOutput()) GTEST_SKIP() << "no SDL audio driver available here";

    // Mixing goes on in real time while the test runs; five seconds keep the clips from ending
    // before the checks.
    const auto clip = clipOf("tone", 5.0, 44100);
    const AudioVoice a = device.play(clip, {1.0f, 1.0f, false});
    const AudioVoice b = device.play(clip, {1.0f, 0.5f, false});
    const AudioVoice c = device.play(clip, {0.3f, 1.5f, true});  // a third voice needs more channels
    EXPECT_TRUE(device.isPlaying(a));
    EXPECT_TRUE(device.isPlaying(b));
    EXPECT_TRUE(device.isPlaying(c));
    EXPECT_GE(device.channelCount(), 3);

    // Takes the same options while the first device still holds the mixer, so it is left without
    // output.
    AudioDevice second(o);
    EXPECT_FALSE(second.hasOutput());

    device.stop(a);
    EXPECT_FALSE(device.isPlaying(a));
    device.stopAll();
    EXPECT_EQ(device.playingCount(), 0);
    // Stopping voices does not remove their entries: the history lists what was started.
    EXPECT_EQ(device.history().size(), 3u);
}

TEST(AudioDeviceOutput, AnUnusableDriverFallsBackToSimulation) {
    // The driver name matters only when SDL audio starts, so a process in which it already runs
    // cannot show the fallback.
    if (SDL_WasInit(SDL_INIT_AUDIO) != 0) GTEST_SKIP() << "audio already started in this process";
    AudioDevice::Options o;
    o.driver = "no-such-driver";
    AudioDevice device(o);
    EXPECT_FALSE(device.hasOutput());
    const AudioVoice v = device.play(clipOf("beep", 1.0), {});
    EXPECT_TRUE(device.isPlaying(v));
    device.advance(1.5);
    EXPECT_FALSE(device.isPlaying(v));
    // SDL hints are process-wide; resetting this one keeps the unusable driver name from reaching
    // tests that run later.
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
}
