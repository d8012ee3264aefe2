/*
 * Checks the sound data apart from playback: how a sound picks its next clip and pitch, how names
 * are normalised, and how the JSON is read. The clip tests draw from small sounds built in code,
 * where random modes are judged over many draws. The asset tests read the authored files from the
 * source tree against the stock sound bank, so a wrong clip or channel name in the data fails
 * here. Read reports its errors through the JsonReader, which has to be asked afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "AudioTestScene.h"
#include "audio/AudioChannel.h"
#include "audio/AudioData.h"
#include "audio/AudioLibrary.h"
#include "audio/AudioSettings.h"
#include "engine/audio/SoundBank.h"
#include "engine/core/Log.h"
#include "engine/io/JsonReader.h"
#include "engine/io/Resources.h"
#include "game/sounds/StockSounds.h"

using namespace BrannicTools::AudioManager;
using Modes = AudioEnums::AudioShuffleModes;

namespace {

// Each call to GetClip moves the sound's sequence on, so two calls of this on one sound continue
// rather than restart. The sound must have at least one clip, as the result is used without a null
// check.
std::vector<std::string> picks(AudioData& data, int count) {
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) names.push_back(data.GetClip()->name());
    return names;
}

}  // namespace

TEST(AudioDataClips, RandomWithoutRepetitionsNeverRepeatsAndAlternatesTwoClips) {
    AudioTestScene scene;
    const auto two = AudioTestScene::sound("SFX", {"A", "B"});
    two->ShuffleMode = Modes::RandomWithoutRepetitions;
    const auto seq = picks(*two, 40);
    // With two clips, never repeating leaves just one choice each time, so comparing neighbours is
    // enough to prove strict alternation.
    for (std::size_t i = 1; i < seq.size(); ++i) EXPECT_NE(seq[i], seq[i - 1]) << i;

    const auto four = AudioTestScene::sound("SFX", {"A", "B", "C", "D"});
    four->ShuffleMode = Modes::RandomWithoutRepetitions;
    const auto many = picks(*four, 400);
    for (std::size_t i = 1; i < many.size(); ++i) ASSERT_NE(many[i], many[i - 1]) << i;
    // The neighbour check alone would also pass if only two of the four clips ever came up, so the
    // whole set is counted too.
    EXPECT_EQ(std::set<std::string>(many.begin(), many.end()).size(), 4u);
}

TEST(AudioDataClips, OrderCyclesRandomCoversAllOneClipIsAlwaysThatClip) {
    AudioTestScene scene;
    const auto ordered = AudioTestScene::sound("SFX", {"A", "B", "C"});
    EXPECT_EQ(picks(*ordered, 7), (std::vector<std::string>{"A", "B", "C", "A", "B", "C", "A"}));
    // After seven picks of three clips the next would be B, so getting A shows that Init starts
    // the order again.
    ordered->Init();
    EXPECT_EQ(ordered->GetClip()->name(), "A");

    const auto random = AudioTestScene::sound("SFX", {"A", "B", "C"});
    random->ShuffleMode = Modes::Random;
    const auto seq = picks(*random, 200);
    EXPECT_EQ(std::set<std::string>(seq.begin(), seq.end()).size(), 3u);

    const auto single = AudioTestScene::sound("SFX", {"only"});
    // A lone clip cannot avoid following itself, so this mode has to give way and repeat it. With
    // no clips at all the result is null.
    single->ShuffleMode = Modes::RandomWithoutRepetitions;
    EXPECT_EQ(picks(*single, 3), (std::vector<std::string>(3, "only")));
    EXPECT_EQ(AudioTestScene::sound("SFX", {})->GetClip(), nullptr);
}

TEST(AudioDataPitch, FixedOrUniformInTheRange) {
    AudioData data("Sound");
    data.SetPitch(1.25f);
    EXPECT_FLOAT_EQ(data.GetPitch(), 1.25f);
    data.RandomizePitch = true;
    data.SetPitchRange(0.9f, 1.1f);
    // Both start outside the range on the far side, so the first pitch drawn replaces them.
    float lo = 2.0f, hi = 0.0f;
    for (int i = 0; i < 500; ++i) {
        const float p = data.GetPitch();
        lo = std::min(lo, p);
        hi = std::max(hi, p);
    }
    EXPECT_GE(lo, 0.9f);
    EXPECT_LE(hi, 1.1f);
    // A uniform draw falls below 0.95 a quarter of the time, and above 1.05 as often, so 500 draws
    // all missing either end is practically impossible.
    EXPECT_LT(lo, 0.95f);
    EXPECT_GT(hi, 1.05f);
}

TEST(AudioNames, AreNormalisedForExactMatching) {
    EXPECT_EQ(AudioLibrary::FormatName("ui sounds"), "UI_SOUNDS");
    ChannelField field;
    EXPECT_EQ(field.Id(), "DEFAULT");
    field.SetId("big boom");
    EXPECT_EQ(field.Id(), "BIG_BOOM");
    // Unlike channel names, a sound's ID keeps its letter case; only the spaces are replaced.
    EXPECT_EQ(AudioData("Explosion Fire 1").ID(), "Explosion_Fire_1");
}

TEST(AudioNames, ChannelFieldNeedsARunningGame) {
    engine::LogCapture log;
    ChannelField field;
    // This lookup must come before the AudioTestScene below is built, since that is what makes the
    // channels available.
    EXPECT_EQ(field.GetChannel(), nullptr);
    EXPECT_TRUE(log.contains("You should not try to get channel this way in editor mode"));

    AudioTestScene scene;
    field.SetId("music");
    ASSERT_NE(field.GetChannel(), nullptr);
    EXPECT_EQ(field.GetChannel()->Name(), "MUSIC");
}

// The authored data must load and name only sounds that exist.
TEST(AudioAssets, AuthoredSettingsLibraryAndSoundsLoad) {
    const engine::Resources resources(BLOBSIEGE_SOURCE_ASSETS);
    const auto library = AudioLibrary::Load(resources);
    ASSERT_NE(library, nullptr);
    ASSERT_FALSE(library->ChannelItems.empty());
    EXPECT_EQ(library->ChannelItems.front().Id, AudioLibrary::DEFAULT_CHANNEL);

    const auto settingsText = resources.readText("data/AudioSettings.json");
    ASSERT_TRUE(settingsText);
    engine::JsonReader settingsReader("AudioSettings");
    ASSERT_TRUE(settingsReader.parse(*settingsText));
    AudioSettings settings;
    auto root = settingsReader.root();
    settings.Read(root);
    EXPECT_TRUE(settingsReader.ok()) << settingsReader.errorText();
    EXPECT_EQ(settings.PoolCount, 10);

    const engine::SoundBank bank = Game::Sounds::StockSounds::Create();
    std::set<std::string> channels;
    for (const auto& item : library->ChannelItems) channels.insert(item.Id);
    int sounds = 0;
    for (const auto& entry : std::filesystem::directory_iterator(resources.root() / "data/audio")) {
        std::ifstream file(entry.path());
        const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        engine::JsonReader reader(entry.path().string());
        ASSERT_TRUE(reader.parse(text)) << reader.errorText();
        AudioData data(entry.path().stem().string());
        auto dataRoot = reader.root();
        // The bank turns the clip names into sounds, and a name it does not know becomes an error
        // in the reader.
        data.Read(dataRoot, bank);
        EXPECT_TRUE(reader.ok()) << reader.errorText();
        EXPECT_FALSE(data.AudioClips.empty()) << entry.path();
        EXPECT_TRUE(channels.count(data.Channel.Id())) << entry.path();
        ++sounds;
    }
    // 32 files in all. The loop takes whatever lies in the folder, so adding or removing a sound
    // means changing this sum.
    EXPECT_EQ(sounds, 2 + 8 * 3 + 6);
}

TEST(AudioAssets, BadDataIsRefusedWithItsKey) {
    const engine::SoundBank bank;  // empty: every clip name is unknown
    engine::JsonReader reader("Bad");
    ASSERT_TRUE(reader.parse(R"({"AudioClips": ["nope"], "ShuffleMode": 7, "Channel": "sfx"})"));
    AudioData data("Bad");
    auto root = reader.root();
    data.Read(root, bank);
    // Both bad keys must be named, so reading goes on after the first error. The refused shuffle
    // mode leaves the default in place, and the valid channel is still taken.
    EXPECT_FALSE(reader.ok());
    EXPECT_NE(reader.errorText().find("AudioClips"), std::string::npos);
    EXPECT_NE(reader.errorText().find("ShuffleMode"), std::string::npos);
    EXPECT_EQ(data.ShuffleMode, Modes::Order);
    EXPECT_EQ(data.Channel.Id(), "SFX");
}
