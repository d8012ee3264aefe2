// The mixer is loaded at run time: a wrong library name or a call it lacks would otherwise only show as a
// game that plays silently ("simulating sound"), and the device tests would skip.
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/MixerLibrary.h"

namespace engine {
namespace {

TEST(MixerLibrary, LoadsWithEveryCallTheDeviceMakes) {
    std::string error = "stale";
    const auto mixer = MixerLibrary::load(error);
    ASSERT_TRUE(mixer) << error;
    EXPECT_TRUE(error.empty());
    EXPECT_TRUE(mixer->openAudioDevice && mixer->querySpec && mixer->closeAudio && mixer->allocateChannels &&
                mixer->playChannelTimed && mixer->haltChannel && mixer->playing && mixer->volume &&
                mixer->freeChunk);
}

}  // namespace
}  // namespace engine
