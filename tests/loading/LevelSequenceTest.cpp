/*
 * Tests how a level number is turned into a level, from the seeded random generator up to the
 * settings file the game ships. Simple loops are compared with hand-written tables, and shuffled
 * steps with an order worked out from a second implementation of the generator. Reader tests make
 * sure that sequences which could not be computed are refused, with an error naming the field at
 * fault. The settings tests cover lookup by name, the messages logged for missing entries, and the
 * main sequence found in the real data. Levels are mostly compared by pointer, so two levels with
 * equal names still count as different.
 */
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/io/JsonReader.h"
#include "framework/FrameworkSettings.h"
#include "loading/LevelSequenceByLoop.h"
#include "loading/LevelSequenceByLoopAndHub.h"
#include "loading/LevelSequenceByLoopAndStep.h"
#include "loading/LevelSequenceReader.h"
#include "loading/PrefabData.h"
#include "loading/SceneData.h"
#include "loading/SceneSettings.h"
#include "loading/SubtractiveRandom.h"

namespace BrannicTools::LoaderManager {
namespace {

using Levels = std::vector<std::shared_ptr<ContentData>>;
using Step = LevelSequenceByLoopAndStep::Step;
using Loop = LevelSequenceByLoopAndStep::Loop;

// An independent transcription of the seeded subtractive generator: 0-based state, 64-bit arithmetic
// folded back to 32 bits after every operation, written from the algorithm rather than from the game's class.
class ReferenceGenerator {
  public:
    explicit ReferenceGenerator(std::int32_t seed) {
        const std::int64_t m = 2147483647;
        // The seed is used by its magnitude, so 1 and -1 start alike. INT32_MIN has no positive
        // 32-bit counterpart and is replaced by the largest value.
        const std::int64_t d = seed == INT32_MIN ? m : (seed < 0 ? -static_cast<std::int64_t>(seed) : seed);
        std::int64_t mj = Fold(161803398 - d);
        state[54] = mj;  // S[55]
        std::int64_t mk = 1;
        for (int i = 1; i <= 54; ++i) {
            // 21 and 55 share no factor, so for i from 1 to 54 this visits each of 1 to 54 exactly
            // once and never touches the last slot, set above. For example, i = 3 gives 63 % 55 =
            // 8, stored at index 7.
            const int ii = (21 * i) % 55;
            state[ii - 1 < 0 ? 54 : ii - 1] = mk;
            mk = Fold(mj - mk);
            if (mk < 0) mk = Fold(mk + m);
            mj = state[ii - 1 < 0 ? 54 : ii - 1];
        }
        // Four passes mix the state in place, so later positions read slots already changed in the
        // same pass. The partner lies 31 places ahead and wraps round: i = 1 uses 32, and i = 25
        // uses 1.
        for (int k = 0; k < 4; ++k) {
            for (int i = 1; i <= 55; ++i) {
                const int j = 1 + (i + 30) % 55;
                state[i - 1] = Fold(state[i - 1] - state[j - 1]);
                if (state[i - 1] < 0) state[i - 1] = Fold(state[i - 1] + m);
            }
        }
    }
    // Subtracts one slot from another and writes the result back, so each draw changes the state
    // the later ones read. Both positions count from 1 and wrap from 55 to 1. The first draw uses
    // slots 1 and 22.
    std::int64_t Next() {
        const std::int64_t m = 2147483647;
        a = a == 55 ? 1 : a + 1;
        b = b == 55 ? 1 : b + 1;
        std::int64_t v = Fold(state[a - 1] - state[b - 1]);
        // Keeps the result within 0 and m - 1: the top value is lowered by one, and a negative
        // difference is raised by m.
        if (v == m) {
            v = m - 1;
        } else if (v < 0) {
            v = Fold(v + m);
        }
        state[a - 1] = v;
        return v;
    }

  private:
    // Two's complement wrap of any 64-bit value into the 32-bit signed range.
    static std::int64_t Fold(std::int64_t x) {
        // The remainder of a negative number is negative in C++, hence the correction on the next
        // line. For example, -1 becomes 4294967295 and is then folded back to -1, while 2147483648
        // becomes -2147483648.
        std::int64_t r = x % 4294967296LL;
        if (r < 0) r += 4294967296LL;
        return r >= 2147483648LL ? r - 4294967296LL : r;
    }
    std::array<std::int64_t, 55> state{};
    // One step before the first slot, because Next advances before it reads.
    int a = 0;
    int b = 21;
};

// The name doubles as the prefab reference, so a test can recognise a level by either.
std::shared_ptr<ContentData> Prefab(const std::string& name) {
    auto data = std::make_shared<PrefabData>();
    data->SetName(name);
    data->SetPrefabRef(name);
    return data;
}

// The SceneData counterpart of Prefab, for tests that need levels of two classes in one list.
std::shared_ptr<ContentData> SceneLevel(const std::string& name) {
    auto data = std::make_shared<SceneData>();
    data->SetName(name);
    data->SetSceneReference({-1, name, ""});
    return data;
}

// Numbers the names from 0, so Named(2, "E") gives E0 and E1, and the entry index can be read from
// the name.
Levels Named(int count, const std::string& prefix = "L") {
    Levels levels;
    for (int i = 0; i < count; ++i) levels.push_back(Prefab(prefix + std::to_string(i)));
    return levels;
}

TEST(SubtractiveRandomTest, MatchesAnIndependentTranscriptionForAnySeed) {
    // Besides ordinary seeds, the list holds both ends of the 32-bit range and the neighbours of
    // 161803398, where the first subtraction in the setup changes sign.
    for (const std::int32_t seed : {0, 1, -1, 42, 161803397, 161803398, 161803399, 1000000007, INT32_MAX,
                                    INT32_MIN, INT32_MIN + 1, -123456789}) {
        SubtractiveRandom game(seed);
        ReferenceGenerator reference(seed);
        // 200 draws go round the 55-slot state more than three times, so values written back by
        // earlier draws are tested too.
        for (int i = 0; i < 200; ++i) {
            const std::int32_t value = game.Next();
            ASSERT_EQ(value, reference.Next()) << "seed " << seed << ", draw " << i;
            ASSERT_GE(value, 0);
            ASSERT_LT(value, SubtractiveRandom::MBIG);
        }
    }
}

TEST(SubtractiveRandomTest, KnownFirstOutputs) {
    // Published first outputs of this generator for two seeds: authored level orders depend on them.
    EXPECT_EQ(SubtractiveRandom(0).Next(), 1559595546);
    EXPECT_EQ(SubtractiveRandom(42).Next(), 1434747710);
}

TEST(LevelSequenceByLoopTest, ReplaysTheTailFromTheResetIndexForever) {
    struct Case {
        int count;
        int reset;
        std::vector<int> levelNumbers;
        std::vector<int> entries;
    };
    // Numbers below the count map to themselves. Beyond it, the entry is reset + (number - count)
    // % (count - reset): with 10 levels and reset 5, number 13 gives 5 + 3 % 5 = 8, and 15 is back
    // at 5. The INT_MAX case shows that a huge number still lands inside the tail.
    const Case cases[] = {
        {3, 0, {0, 1, 2, 3, 4}, {0, 1, 2, 0, 1}},
        {3, 2, {0, 1, 2, 3, 4, 100}, {0, 1, 2, 2, 2, 2}},
        {10, 5, {9, 10, 11, 12, 13, 14, 15}, {9, 5, 6, 7, 8, 9, 5}},
        {1, 0, {0, 7}, {0, 0}},
        {4, 1, {-3, INT_MAX}, {0, 1 + (INT_MAX - 4) % 3}},  // a stray negative number plays the first level
    };
    for (const Case& c : cases) {
        const Levels levels = Named(c.count);
        LevelSequenceByLoop sequence;
        sequence.SetLevels(levels, c.reset);
        for (std::size_t i = 0; i < c.levelNumbers.size(); ++i)
            EXPECT_EQ(sequence.GetLevel(c.levelNumbers[i]), levels[static_cast<std::size_t>(c.entries[i])])
                << "N " << c.count << ", R " << c.reset << ", level " << c.levelNumbers[i];
    }
}

TEST(LevelSequenceByLoopAndStepTest, EachBlockOfAStepIsOnePermutationThatKeepsTheFirstLevelFirst) {
    const Levels abc = {Prefab("A"), Prefab("B"), Prefab("C")};
    LevelSequenceByLoopAndStep sequence;
    const std::int32_t seed = 1234;
    // A single step of three levels makes every three consecutive numbers one block: 0 to 2, 3 to
    // 5 and so on.
    sequence.Setup(nullptr, seed, {Loop(0, {Step(abc)})});

    for (int block = 0; block < 4; ++block) {
        Levels dealt;
        for (int i = 0; i < 3; ++i) dealt.push_back(sequence.GetLevel(block * 3 + i));
        EXPECT_EQ(dealt[0], abc[0]) << "block " << block;
        // The block's permutation: the first level, then positions picked by one draw seeded seed + block.
        const std::int64_t r = ReferenceGenerator(seed + block).Next();
        Levels remaining = {abc[1], abc[2]};
        Levels expected = {abc[0]};
        while (!remaining.empty()) {
            // The one draw r serves for every pick, reduced by the number of levels left. With B
            // and C remaining, an odd r takes C first and gives A, C, B, while an even r gives A,
            // B, C.
            const auto i = static_cast<std::size_t>(r % static_cast<std::int64_t>(remaining.size()));
            expected.push_back(remaining[i]);
            remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(i));
        }
        EXPECT_EQ(dealt, expected) << "block " << block;
    }
}

TEST(LevelSequenceByLoopAndStepTest, LoopsServeFromTheirFirstLevelAndCycleThroughTheirSteps) {
    const Levels early = Named(2, "E"), x = Named(1, "X"), y = Named(1, "Y"), z = Named(1, "Z");
    LevelSequenceByLoopAndStep sequence;
    // The second loop takes over at number 5. Its three steps hold one level each, so numbers 5 to
    // 9 run X, Y, Z, X, Y with nothing left to shuffle.
    sequence.Setup(nullptr, 7, {Loop(0, {Step(early)}), Loop(5, {Step(x), Step(y), Step(z)})});

    const Levels expected = {x[0], y[0], z[0], x[0], y[0]};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(sequence.GetLevel(5 + i), expected[static_cast<std::size_t>(i)]);
    EXPECT_EQ(sequence.GetLevel(1)->Name().front(), 'E') << "numbers below 5 stay in the first loop";

    // Asked again, the cache answers without recomputing.
    const int computed = sequence.ComputedCount();
    EXPECT_EQ(sequence.GetLevel(6), y[0]);
    EXPECT_EQ(sequence.ComputedCount(), computed);
}

TEST(LevelSequenceByLoopAndStepTest, NumbersBelowEveryLoopAreRaisedIntoTheFirstLoopOnTheSameStep) {
    const Levels x = Named(1, "X"), y = Named(1, "Y"), z = Named(1, "Z");
    LevelSequenceByLoopAndStep sequence;
    sequence.Setup(nullptr, 3, {Loop(5, {Step(x), Step(y), Step(z)})});
    // 0 is answered as 6 (0 + 3 + 3), and cached under 6.
    EXPECT_EQ(sequence.GetLevel(0), y[0]);
    // The cache is keyed by the raised number, so the later request for 6 shares the entry made
    // for 0.
    EXPECT_EQ(sequence.CachedLevels().count(6), 1u);
    EXPECT_EQ(sequence.CachedLevels().count(0), 0u);
    EXPECT_EQ(sequence.GetLevel(6), y[0]);

    // With no loops there is nothing to raise a number into, so the default level answers for any
    // number.
    LevelSequenceByLoopAndStep empty;
    const auto fallback = Prefab("Default");
    empty.Setup(fallback, 0, {});
    EXPECT_EQ(empty.GetLevel(12), fallback);
}

TEST(LevelSequenceTest, LevelsDataKeepsTheLevelsOfTheAskedClassInAuthoringOrder) {
    const Levels mixed = {Prefab("P0"), SceneLevel("S0"), Prefab("P1"), SceneLevel("S1")};
    LevelSequenceByLoop loop;
    loop.SetLevels(mixed, 0);
    const auto scenes = loop.GetLevelsData<SceneData>();
    ASSERT_EQ(scenes.size(), 2u);
    EXPECT_EQ(scenes[0]->Name(), "S0");
    EXPECT_EQ(scenes[1]->Name(), "S1");
    // Every level is a ContentData, so asking for the base class filters nothing out.
    EXPECT_EQ(loop.GetLevelsData<ContentData>().size(), 4u);

    LevelSequenceByLoopAndStep steps;
    steps.Setup(nullptr, 0,
                {Loop(0, {Step({mixed[0], mixed[1]}), Step({mixed[1]})}), Loop(4, {Step({mixed[3]})})});
    const auto stepScenes = steps.GetLevelsData<SceneData>();
    // S0 appears in two steps and S1 in the second loop, which gives S0, S0, S1.
    ASSERT_EQ(stepScenes.size(), 3u) << "duplicates are kept";
    EXPECT_EQ(stepScenes[2]->Name(), "S1");
}

// Returns null for malformed JSON as well as for content the reader refuses, so callers need only
// one check. The error text is filled in only when the JSON could be parsed.
std::shared_ptr<LevelSequence> ReadSequence(const std::string& json, std::string& errors) {
    engine::JsonReader reader("sequence");
    if (!reader.parse(json)) return nullptr;
    auto root = reader.root();
    auto sequence = LevelSequenceReader::Read(root);
    errors = reader.errorText();
    return reader.ok() ? sequence : nullptr;
}

TEST(LevelSequenceReaderTest, SequencesThatCannotBeComputedAreRefusedWhenRead) {
    const std::string level = R"({"type":"PrefabData","name":"L","_prefabRef":"L"})";
    struct Case {
        std::string json;
        std::string error;  // empty: valid
    };
    // Each refused case names the field that must appear in the message. The reset index has to
    // point at an existing level: with two levels 1 is accepted and 2 is not, and -1 is refused as
    // well. Empty level lists, empty steps and unknown types are refused too, since none of them
    // could yield a level.
    const Case cases[] = {
        {R"({"type":"LevelSequenceByLoop","_resetIndex":1,"_levelsData":[)" + level + "," + level + "]}", ""},
        {R"({"type":"LevelSequenceByLoop","_resetIndex":2,"_levelsData":[)" + level + "," + level + "]}",
         "_resetIndex"},
        {R"({"type":"LevelSequenceByLoop","_resetIndex":-1,"_levelsData":[)" + level + "]}", "_resetIndex"},
        {R"({"type":"LevelSequenceByLoop","_levelsData":[]})", "_levelsData"},
        {R"({"type":"LevelSequenceByLoopAndHub","_levelsData":[)" + level + R"(],"_hubData":)" + level + "}",
         ""},
        {R"({"type":"LevelSequenceByLoopAndStep","_seed":5,"_loops":[{"m_levelMin":0,"m_steps":[{"m_levels":[)" +
             level + "]}]}]}",
         ""},
        {R"({"type":"LevelSequenceByLoopAndStep","_loops":[{"m_levelMin":0,"m_steps":[]}]})", "m_steps"},
        {R"({"type":"LevelSequenceByLoopAndStep","_loops":[{"m_levelMin":0,"m_steps":[{"m_levels":[]}]}]})",
         "m_levels"},
        {R"({"type":"LevelSequenceByLoop","_levelsData":[{"type":"Video","name":"V"}]})", "type"},
        {R"({"type":"LevelSequenceByTheme","_levelsData":[]})", "type"},
    };
    for (const Case& c : cases) {
        std::string errors;
        const auto sequence = ReadSequence(c.json, errors);
        if (c.error.empty()) {
            EXPECT_NE(sequence, nullptr) << c.json << ": " << errors;
        } else {
            EXPECT_EQ(sequence, nullptr) << c.json;
            // Looks for the field name only, so the wording of the message can change without
            // breaking the test.
            EXPECT_NE(errors.find(c.error), std::string::npos) << errors;
        }
    }
}

TEST(SceneSettingsTest, NamesScenesAndSequencesAndLogsWhatItCannotFind) {
    SceneSettings settings;
    const auto game = std::static_pointer_cast<SceneData>(SceneLevel("Game"));
    auto main = std::make_shared<LevelSequenceByLoop>();
    main->SetLevels(Named(2), 0);
    engine::LogCapture log;
    // Asked before any sequence is added, to check that an empty list gives null and its own
    // message.
    EXPECT_EQ(settings.GetMainLevelSequence(), nullptr);
    EXPECT_TRUE(log.contains(
        "Cant find main level sequence because your scene settings entry for sequence is empty"));

    settings.AddScene("Game", game);
    settings.AddLevelSequence("Main", main);
    settings.AddLevelSequence("Other", std::make_shared<LevelSequenceByLoopAndStep>());
    EXPECT_EQ(settings.GetSceneData("Game"), game);
    // Two sequences are registered by now, and the main one has to be the entry called "Main".
    EXPECT_EQ(settings.GetMainLevelSequence(), main);
    EXPECT_EQ(settings.GetLevelSequence("Main"), main);
    EXPECT_EQ(settings.GetSceneData("Menu"), nullptr);
    EXPECT_TRUE(
        log.contains("Cant find scene item with name Menu, in scene settings, check the scene settings entry "
                     "in framework window"));
    EXPECT_EQ(settings.GetLevelSequence("Bonus"), nullptr);
    EXPECT_TRUE(log.contains("Cant find level sequence item with name Bonus"));
}

TEST(SceneSettingsTest, TheAuthoredSettingsNameTheGameSceneAndAMainSequenceOverEveryLevel) {
    engine::JsonReader reader("BrannicFrameworkSettings.json");
    // The name given to the reader is only a label. The file itself is opened from the source
    // assets directory set at build time.
    const std::string path = std::string(BLOBSIEGE_SOURCE_ASSETS) + "/data/BrannicFrameworkSettings.json";
    std::FILE* file = std::fopen(path.c_str(), "rb");
    ASSERT_NE(file, nullptr);
    std::string text;
    char buffer[4096];
    // Reads blocks until fread returns nothing, so the file may be of any size. Only the n bytes
    // actually read are appended.
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;) text.append(buffer, n);
    std::fclose(file);
    ASSERT_TRUE(reader.parse(text));
    BrannicFramework::FrameworkSettings framework;
    auto root = reader.root();
    framework.Read(root);
    ASSERT_TRUE(reader.ok()) << reader.errorText();
    const SceneSettings* settings = framework.GetModule<SceneSettings>();
    // Asserted, not expected, because the lines below dereference it. The lookups that follow are
    // guarded in the same way.
    ASSERT_NE(settings, nullptr);
    const auto game = settings->GetSceneData(SceneSettings::GAME_SCENE);
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->SceneRef().sceneName, "Game");
    const auto main = settings->GetMainLevelSequence();
    ASSERT_NE(main, nullptr);
    // The size of this list also serves as the sequence's length at the end of the test. The
    // number equal to it is the first one past the end, and it has to return to entry 3, so
    // entries 0 to 2 are not replayed.
    const auto levels = main->GetLevelsData<PrefabData>();
    ASSERT_FALSE(levels.empty());
    EXPECT_EQ(levels.front()->PrefabRef(), "Level00");
    // One identifier for every level: loading the next level replaces the previous one.
    for (const auto& level : levels) EXPECT_EQ(level->Id(), levels.front()->Id());
    // The tutorial levels are played once; the rest loop.
    EXPECT_EQ(main->GetLevel(static_cast<int>(levels.size())), main->GetLevel(3));
}

}  // namespace
}  // namespace BrannicTools::LoaderManager
