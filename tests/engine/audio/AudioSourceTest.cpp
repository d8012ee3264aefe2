/*
 * Checks the component through which a scene object plays sound. The source holds clip, volume,
 * pitch, loop and mute settings, and play() starts a voice with them on the device that the
 * binding makes known to the engine. The binding also ties the device to the engine's clock: the
 * tests just run frames and never advance the device themselves. Results are read from the source,
 * or from the device's history and count of playing voices.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioDeviceBinding.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"

using namespace engine;

namespace {

AudioDevice::Options simulated() {
    AudioDevice::Options o;
    o.enabled = false;
    return o;
}

class AudioSourceFixture : public ::testing::Test {
  protected:
    AudioSourceFixture() {
        engine.scenes().registerScene("S", [](Scene&) {});
        engine.scenes().loadScene("S");
        object = Object::create("speaker");
        source = object->addComponent<AudioSource>();
        // 500 samples at a rate of 1000 last half a second.
        source->setClip(std::make_shared<const AudioClip>("half", 1000, std::vector<float>(500, 0.5f)));
    }

    Engine engine;
    AudioDevice device{simulated()};
    // Takes references to the engine and the device, so it is declared after both and destroyed
    // before them.
    AudioDeviceBinding binding{engine, device};
    Object* object = nullptr;
    AudioSource* source = nullptr;
};

}  // namespace

TEST_F(AudioSourceFixture, PlaysForTheClipLengthOnTheEngineClock) {
    source->setPitch(0.5f);
    source->play();
    EXPECT_TRUE(source->isPlaying());
    engine.run(30, 1.0f / 60.0f);  // half a second of a one-second (half speed) voice
    EXPECT_TRUE(source->isPlaying());
    // 30 frames are 0.5 s, which at half speed covers 0.25 s of the clip. Another 40 frames bring
    // the total to about 1.17 s, past the one second the voice lasts.
    EXPECT_NEAR(source->time(), 0.25, 0.02);
    engine.run(40, 1.0f / 60.0f);
    EXPECT_FALSE(source->isPlaying());
    // A finished source reports position zero and not the clip's length.
    EXPECT_EQ(source->time(), 0.0);
}

TEST_F(AudioSourceFixture, MuteSilencesWithoutStoppingAndVolumeFollows) {
    source->setLoop(true);
    source->setVolume(0.8f);
    source->play();
    ASSERT_EQ(device.history().size(), 1u);
    EXPECT_FLOAT_EQ(device.history().back().volume, 0.8f);
    source->setMute(true);
    // Far longer than the clip, so the voice must still be looping while it cannot be heard.
    engine.run(120);
    EXPECT_TRUE(source->isPlaying());
    source->setMute(false);
    source->setVolume(0.3f);
    // Muting leaves the volume setting at 0.3, yet the voice started next is recorded with 0.
    source->setMute(true);
    source->play();  // a muted source starts silent
    EXPECT_FLOAT_EQ(device.history().back().volume, 0.0f);
    EXPECT_EQ(device.playingCount(), 1);  // replaying a source replaces its voice
}

TEST_F(AudioSourceFixture, DeactivationStopsAndPlayOnAwakeRestarts) {
    source->setLoop(true);
    source->play();
    object->setActive(false);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(device.playingCount(), 0);
    // Set while the object is inactive; the sound starts with the activation that follows, without
    // a call to play().
    source->setPlayOnAwake(true);
    object->setActive(true);
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioSourceFixture, ClonesKeepSettingsButNotTheSound) {
    source->setVolume(0.4f);
    source->setLoop(true);
    source->play();
    Object* copy = engine.instantiate(*object);
    auto* copied = copy->getComponent<AudioSource>();
    ASSERT_NE(copied, nullptr);
    EXPECT_FLOAT_EQ(copied->volume(), 0.4f);
    EXPECT_TRUE(copied->loop());
    EXPECT_FALSE(copied->isPlaying());
    // The copy has no voice of its own, so stopping it must not reach the one the original is
    // playing.
    copied->stop();
    EXPECT_TRUE(source->isPlaying());
}

// No device or binding is set up here, so play() finds nothing to play on and the source simply
// stays silent.
TEST(AudioSourceWithoutDevice, NeverPlays) {
    Engine engine;
    engine.scenes().registerScene("S", [](Scene&) {});
    engine.scenes().loadScene("S");
    auto* source = Object::create("mute")->addComponent<AudioSource>();
    source->setClip(std::make_shared<const AudioClip>("c", 1000, std::vector<float>(100, 0.1f)));
    source->play();
    EXPECT_FALSE(source->isPlaying());
}
