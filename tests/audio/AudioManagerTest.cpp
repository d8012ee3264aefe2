/*
 * Plays sounds through AudioManager on a test device and checks the pool of players, muting,
 * volume, pitch, log messages and channel membership. Play takes a free player from the pool,
 * gives it the sound and registers it with the sound's channel, whose mute and volume then reach
 * the player's source. The manager's state is static and shared, so each test first builds an
 * AudioTestScene, which sets it up. Results are read both from the source and from the device's
 * play history.
 */
#include <gtest/gtest.h>

#include "AudioTestScene.h"
#include "audio/AudioChannel.h"
#include "audio/AudioObject.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"

using namespace BrannicTools::AudioManager;
using Tags = AudioEnums::AudioChannelTags;

namespace {

// An empty entry is listed as a name of its own, so a lost player shows up as a mismatch in the
// comparison instead of a crash.
std::vector<std::string> poolNames() {
    std::vector<std::string> names;
    for (const auto& player : AudioManager::Pool())
        names.push_back(player ? player->object().name() : "<gone>");
    return names;
}

// Looks at the source itself rather than the channel's flag, to show that muting has really
// reached the player.
bool sourceMuted(AudioObject* player) {
    return player->Source()->mute();
}

}  // namespace

TEST(AudioManagerPool, CreatesNamedInactivePlayersUnderTheContainer) {
    AudioTestScene scene(1.0f, 3);
    EXPECT_EQ(poolNames(),
              (std::vector<std::string>{"AudioObjectPool_00", "AudioObjectPool_01", "AudioObjectPool_02"}));
    for (const auto& player : AudioManager::Pool()) {
        EXPECT_FALSE(player->object().activeSelf());
        ASSERT_NE(player->object().parent(), nullptr);
        EXPECT_EQ(player->object().parent()->name(), "AudioPool");
    }
}

TEST(AudioManagerPool, GrowsByOneAddedPlayerWhenAllAreBusyAndKeepsIt) {
    AudioTestScene scene;
    const auto data = AudioTestScene::sound("SFX");
    std::vector<AudioObject*> players;
    // The default pool holds ten players, so the eleventh sound finds them all busy and one more
    // has to be made.
    for (int i = 0; i < 11; ++i) players.push_back(AudioManager::Play(data));
    ASSERT_EQ(AudioManager::Pool().size(), 11u);
    EXPECT_EQ(players[10]->object().name(), "AudioObjectPool_added");
    EXPECT_EQ(players[0]->object().name(), "AudioObjectPool_00");
    EXPECT_EQ(scene.device.playingCount(), 11);

    // The run must outlast the one-second sounds, or the first player would still be busy and the
    // pool would grow again.
    scene.engine.run(90);                             // every one-second sound has ended
    EXPECT_EQ(AudioManager::Play(data), players[0]);  // free players are reused, first one first
    EXPECT_EQ(AudioManager::Pool().size(), 11u);
    EXPECT_TRUE(players[10]->object().activeSelf());  // players stay active after playing
}

TEST(AudioManagerPool, ReinitialisingAddsAFreshSetToTheSurvivingContainer) {
    AudioTestScene scene(1.0f, 4);
    engine::Object* container = AudioManager::Pool().front()->object().parent();
    AudioManager::Initialize();
    // The four old players stay as children beside the four new ones, which makes eight, while the
    // pool lists only the new four.
    EXPECT_EQ(container->children().size(), 8u);
    ASSERT_EQ(AudioManager::Pool().size(), 4u);
    EXPECT_EQ(AudioManager::Pool().front()->object().parent(), container);
    EXPECT_EQ(poolNames().front(), "AudioObjectPool_00");
}

TEST(AudioManagerMute, TagSwitchCannotUnmuteWhatMuteAllMuted) {
    AudioTestScene scene;
    AudioObject* music = AudioManager::Play(AudioTestScene::sound("MUSIC"));
    AudioObject* sfx = AudioManager::Play(AudioTestScene::sound("SFX"));
    AudioManager::MuteAll(true);
    EXPECT_TRUE(AudioManager::IsMuted());
    // Muting everything outranks the tag switch: this call must leave both the music channels and
    // their playing sources muted.
    AudioManager::MuteChannelsByTag(false, Tags::Music);
    EXPECT_TRUE(sourceMuted(music));
    EXPECT_TRUE(sourceMuted(sfx));
    for (const auto& channel : AudioManager::GetChannelsByTag(Tags::Music)) EXPECT_TRUE(channel->IsMuted());

    AudioManager::ToggleMuteAll();
    EXPECT_FALSE(AudioManager::IsMuted());
    EXPECT_FALSE(sourceMuted(music));
    EXPECT_TRUE(music->IsPlaying());  // muting silences, it never stops
}

TEST(AudioManagerMute, ChannelsRebuiltWhileMutedStaySilent) {
    AudioTestScene scene;
    AudioManager::MuteAll(true);
    // Initialize builds the channels anew, so the overall mute has to be applied to them again or
    // they would start out audible.
    AudioManager::Initialize();
    EXPECT_TRUE(AudioManager::IsMuted());
    for (const auto& channel : AudioManager::GetChannelsByTag(Tags::Music)) EXPECT_TRUE(channel->IsMuted());
    EXPECT_TRUE(sourceMuted(AudioManager::Play(AudioTestScene::sound("SFX"))));
    // A muted sound is still started on the device, only at volume zero, so it can become audible
    // later when unmuted.
    EXPECT_FLOAT_EQ(scene.device.history().back().volume, 0.0f);
}

TEST(AudioManagerMute, ByTagMutesEveryChannelOfThatTagAndNewSoundsStartMuted) {
    AudioTestScene scene;
    AudioObject* music = AudioManager::Play(AudioTestScene::sound("MUSIC"));
    AudioObject* sfx = AudioManager::Play(AudioTestScene::sound("SFX"));
    AudioManager::MuteChannelsByTag(true, Tags::Music);
    EXPECT_TRUE(sourceMuted(music));
    EXPECT_FALSE(sourceMuted(sfx));
    // Two channels share the Music tag, so the mute must reach both of them, including the one on
    // which nothing has played yet.
    ASSERT_EQ(AudioManager::GetChannelsByTag(Tags::Music).size(), 2u);
    for (const auto& channel : AudioManager::GetChannelsByTag(Tags::Music)) EXPECT_TRUE(channel->IsMuted());

    AudioObject* second = AudioManager::Play(AudioTestScene::sound("MUSIC_2"));
    EXPECT_TRUE(sourceMuted(second));
    EXPECT_FLOAT_EQ(scene.device.history().back().volume, 0.0f);
}

// The volume is mix times the sound's own volume times global times channel; a custom volume takes
// the place of the sound's own. The second case gives 0.5 * 0.6 * 1.0 * 0.5 = 0.15, and the third,
// with custom 0.5, gives 0.8 * 0.5 * 0.5 * 1.0 = 0.2.
TEST(AudioManagerVolume, SourceVolumeIsTheProductOfMixPlayGlobalAndChannel) {
    struct Case {
        float global, mix, dataVolume, channel;
        bool custom;
        float customVolume, expected;
    };
    const Case cases[] = {
        {0.5f, 0.8f, 1.0f, 1.0f, false, 0.0f, 0.4f},
        {1.0f, 0.5f, 0.6f, 0.5f, false, 0.0f, 0.15f},
        {0.5f, 0.8f, 1.0f, 1.0f, true, 0.5f, 0.2f},
        {1.0f, 1.0f, 1.0f, 0.0f, false, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        // A fresh scene for each case, as the global volume is set when it is built and a channel
        // volume from the case before must not carry over.
        AudioTestScene scene(c.global);
        const auto data = AudioTestScene::sound("SFX");
        data->VolumeMix = c.mix;
        data->Volume = c.dataVolume;
        std::shared_ptr<AudioChannel> channel;
        ASSERT_TRUE(AudioManager::TryGetChannelFromName("SFX", channel));
        channel->SetVolume(c.channel);
        AudioObject* player =
            c.custom ? AudioManager::PlayWithCustomVolume(data, c.customVolume) : AudioManager::Play(data);
        EXPECT_NEAR(player->Source()->volume(), c.expected, 1e-6f);
        EXPECT_NEAR(scene.device.history().back().volume, c.expected, 1e-6f);
    }
}

TEST(AudioManagerVolume, ChannelVolumeChangeRecomputesFromTheSoundsOwnVolume) {
    AudioTestScene scene(0.5f);
    const auto data = AudioTestScene::sound("SFX");
    data->VolumeMix = 0.8f;
    AudioObject* custom = AudioManager::PlayWithCustomVolume(data, 0.25f);
    ASSERT_NEAR(custom->Source()->volume(), 0.1f, 1e-6f);
    std::shared_ptr<AudioChannel> sfx;
    ASSERT_TRUE(AudioManager::TryGetChannelFromName("SFX", sfx));
    // The play began at 0.8 * 0.25 * 0.5 = 0.1. The change works the volume out again with the
    // sound's own 1.0, giving 0.2 rather than half of 0.1, so the source gets louder although the
    // channel was turned down.
    sfx->SetVolume(0.5f);
    EXPECT_NEAR(custom->Source()->volume(), 0.8f * 1.0f * 0.5f * 0.5f, 1e-6f);  // the custom 0.25 is gone
}

TEST(AudioManagerPlay, StopsOnlyTheGivenSoundAndUsesItsPitchAndPosition) {
    AudioTestScene scene;
    const auto theme = AudioTestScene::sound("MUSIC");
    theme->Loop = true;
    const auto click = AudioTestScene::sound("UI");
    click->SetPitch(1.5f);
    AudioObject* a = AudioManager::Play(theme);
    AudioObject* b = AudioManager::PlayAtPosition(click, glm::vec3(1.0f, 2.0f, 0.0f));
    EXPECT_FLOAT_EQ(b->Source()->pitch(), 1.5f);
    EXPECT_EQ(b->transform().position(), glm::vec3(1.0f, 2.0f, 0.0f));
    // The looping theme was played first, so it is the front entry of the history.
    EXPECT_TRUE(scene.device.history().front().loop);
    AudioManager::Stop(theme);
    EXPECT_FALSE(a->IsPlaying());
    EXPECT_TRUE(b->IsPlaying());
    // The custom pitch wins over the 1.5 set on the sound itself.
    AudioObject* c = AudioManager::PlayAtPositionWithCustomPitch(click, 0.5f, glm::vec3(0.0f));
    EXPECT_FLOAT_EQ(c->Source()->pitch(), 0.5f);
}

TEST(AudioManagerMessages, ReportsAuthoringMistakesAndSkips) {
    AudioTestScene scene;
    engine::LogCapture log;
    // A player is picked before the sound is looked at, which is why the message names the first
    // one in the pool. The caller gets null.
    EXPECT_EQ(AudioManager::Play(nullptr), nullptr);
    EXPECT_TRUE(
        log.contains("[AudioManager] Trying to assign null AudioData to AudioObjectPool_00 AudioObject"));

    // Called on the player directly, as AudioManager would have given it a sound first. This one
    // has not been used yet, so it has none.
    AudioManager::Pool()[1]->Play(1.0f, 1.0f);
    EXPECT_TRUE(
        log.contains("[AudioManager] there is no AudioData attached to \"AudioObjectPool_01\" AudioObject. "
                     "Can't play audio."));

    // The message shows the name in its normalised form, with an underscore for the space.
    AudioManager::Play(AudioTestScene::sound("NO SUCH"));
    EXPECT_TRUE(log.contains("[AudioManager] Cant find channel name NO_SUCH"));

    AudioManager::SetLibrary(nullptr);
    AudioManager::Initialize();  // no resources service here, so no library either
    EXPECT_TRUE(log.contains("[AudioManager] Can't find AudioLibrary asset in resources folder"));
    EXPECT_TRUE(AudioManager::Channels().empty());
}

TEST(AudioManagerChannels, RegisterActivePlayersOnceAndDropThemWhenInactive) {
    AudioTestScene scene;
    const auto data = AudioTestScene::sound("SFX");
    AudioObject* player = AudioManager::Play(data);
    std::shared_ptr<AudioChannel> sfx;
    ASSERT_TRUE(AudioManager::TryGetChannelFromName("SFX", sfx));
    // Play has already registered the player, so adding it again must leave the count at one.
    AudioManager::Add(player);
    EXPECT_EQ(sfx->Count(), 1u);
    // Switching the object off is enough to take it out of its channel and end its sound, with no
    // call to Stop.
    player->object().setActive(false);
    EXPECT_EQ(sfx->Count(), 0u);
    EXPECT_FALSE(player->IsPlaying());
}
