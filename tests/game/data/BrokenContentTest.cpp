/*
 * Breaks copies of the shipped content and pins the error lines that the loader gives for them. A
 * table pairs an edit with the line it must cause, and one test walks the table with a new copy
 * for each case, so no edit reaches the next one. A second test puts five faults into a single
 * copy and checks that all are reported, grouped by kind of asset. Many edits search for literal
 * text of the shipped files, so changing a value or the spacing there can mean changing the case
 * here too.
 */
#include <gtest/gtest.h>

#include <functional>

#include "ContentTestSupport.h"

namespace Game::test {
namespace {

struct BrokenCase {
    const char* what;
    // Takes the copy as const because its editing methods change files on disk and not the object
    // itself.
    std::function<void(const ContentCopy&)> breakIt;
    std::string line;     // the one error line expected
    // It is also set for the self-crossing outline, where only the start of the message is pinned.
    bool prefix = false;  // for parser messages, whose wording belongs to the JSON library
};

// Both arguments are pasted in as raw JSON. The extra text follows the last value directly, so it
// has to begin with a comma, as in ", \"_haveHoles\": true".
std::string EnemyWith(const std::string& mesh, const std::string& extra = "") {
    return "{\"_mesh\": " + mesh + ", \"_destroyPercentage\": 50" + extra + "}";
}

const std::vector<BrokenCase>& Cases() {
    // Built once, on the first call. The edits are only stored here; they run when the test calls
    // them with its copy.
    static const std::vector<BrokenCase> cases = {
        {"unknown family",
         [](const ContentCopy& c) {
             // Fire's level 1 blob evolves into this one, so the case also shows that a refused
             // file brings no second line from the file that refers to it.
             c.Replace("data/blobs/Fire2.json", "\"_family\": \"Fire\"", "\"_family\": \"Lava\"");
         },
         "assets/data/blobs/Fire2.json: _family: unknown family \"Lava\""},
        {"missing enemy reference",
         [](const ContentCopy& c) {
             // The enemy files stay intact; the error belongs to the level that holds the dangling
             // name.
             c.Replace("data/levels/Level05.json", "\"_enemyData\": \"Pebble\"", "\"_enemyData\": \"Crabb\"");
         },
         "assets/data/levels/Level05.json: _enemyData: no EnemyData named \"Crabb\""},
        {"wrong type",
         [](const ContentCopy& c) {
             c.Replace("data/blobs/Rock1.json", "\"_mass\": 1.6", "\"_mass\": \"heavy\"");
         },
         "assets/data/blobs/Rock1.json: _mass: expected number, found string"},
        {"blob level outside 1..3",
         [](const ContentCopy& c) { c.Replace("data/blobs/Ice3.json", "\"_level\": 3", "\"_level\": 4"); },
         "assets/data/blobs/Ice3.json: _level: 4 is outside 1..3"},
        {"evolution skips a level",
         [](const ContentCopy& c) {
             // Water3 exists, so the reference itself resolves. What fails is the step: level 1
             // must lead to 1 + 1 = 2, and 3 is found.
             c.Replace("data/blobs/Water1.json", "\"_nextEvolution\": \"Water2\"",
                       "\"_nextEvolution\": \"Water3\"");
         },
         "assets/data/blobs/Water1.json: _nextEvolution: \"Water3\" is Water level 3, expected Water level "
         "2"},
        {"evolution into another family",
         [](const ContentCopy& c) {
             // Here the level is right, 2 + 1 = 3, and only the family differs. The message names
             // family and level together, so it serves both kinds of wrong step.
             c.Replace("data/blobs/Plant2.json", "\"_nextEvolution\": \"Plant3\"",
                       "\"_nextEvolution\": \"Fire3\"");
         },
         "assets/data/blobs/Plant2.json: _nextEvolution: \"Fire3\" is Fire level 3, expected Plant level 3"},
        {"last level evolves",
         [](const ContentCopy& c) {
             // A level 3 blob has no evolution to edit, so the key is added behind its level.
             // Bomb1 is a real blob, which keeps this apart from the unknown name case.
             c.Replace("data/blobs/Bomb3.json", "\"_level\": 3,",
                       "\"_level\": 3, \"_nextEvolution\": \"Bomb1\",");
         },
         "assets/data/blobs/Bomb3.json: _nextEvolution: a level-3 blob evolves into nothing, found "
         "\"Bomb1\""},
        {"evolution missing",
         [](const ContentCopy& c) {
             // The comma is removed along with the key, so the file remains valid JSON and the
             // loader gets as far as checking the evolution.
             c.Replace("data/blobs/Spectral1.json", "\"_nextEvolution\": \"Spectral2\",", "");
         },
         "assets/data/blobs/Spectral1.json: _nextEvolution: missing: a Spectral level 1 blob evolves into "
         "Spectral "
         "level 2"},
        {"evolution's file deleted", [](const ContentCopy& c) { c.Remove("data/blobs/Electric2.json"); },
         "assets/data/blobs/Electric1.json: _nextEvolution: no BlobData named \"Electric2\""},
        {"a family without a first level", [](const ContentCopy& c) { c.Remove("data/blobs/Fire1.json"); },
         "assets/data/blobs: Fire: no BlobData of level 1"},
        {"two blobs for one family and level",
         [](const ContentCopy& c) { c.Write("data/blobs/FireAlt.json", c.Read("data/blobs/Fire1.json")); },
         "assets/data/blobs/FireAlt.json: _level: Fire level 1 is already defined by \"Fire1\""},
        {"non-positive blob count",
         [](const ContentCopy& c) {
             // Zero is the nearest whole number below the allowed 1..999. The enemy and patterns
             // named here must exist in the shipped content, or a second error line would appear.
             c.Write("data/levels/Level10.json",
                     R"({"_blobCount": 0, "_enemyData": "Blobby", "_patternsData": "Still"})");
         },
         "assets/data/levels/Level10.json: _blobCount: 0 is outside 1..999"},
        {"destroy percentage above 100",
         [](const ContentCopy& c) {
             c.Replace("data/enemies/Crab.json", "\"_destroyPercentage\": 60", "\"_destroyPercentage\": 140");
         },
         "assets/data/enemies/Crab.json: _destroyPercentage: 140 is outside 0..100"},
        {"destroy percentage below 0",
         [](const ContentCopy& c) {
             // The range includes its ends, so -1 is the nearest whole number that must be
             // refused.
             c.Replace("data/enemies/Crab.json", "\"_destroyPercentage\": 60", "\"_destroyPercentage\": -1");
         },
         "assets/data/enemies/Crab.json: _destroyPercentage: -1 is outside 0..100"},
        {"outline of 50 points",
         [](const ContentCopy& c) { c.Write("data/enemies/Crab.json", EnemyWith(PolygonMesh(50, 2.5))); },
         "assets/data/enemies/Crab.json: _mesh.vertices: 50 points, an outline needs at least 51"},
        {"outline larger than carving keeps up with",
         [](const ContentCopy& c) { c.Write("data/enemies/Crab.json", EnemyWith(PolygonMesh(4001, 2.5))); },
         "assets/data/enemies/Crab.json: _mesh.vertices: 4001 points, an enemy has at most 4000"},
        {"body and holes together too large",
         [](const ContentCopy& c) {
             // Each outline alone keeps to the limit of 4000 points, but 60 + 3950 = 4010 does
             // not, so only a check of the sum can catch this. The hole has radius 0.4 inside a
             // body of radius 2.5 and runs clockwise, opposite to the body, so its position gives
             // no other error.
             c.Write("data/enemies/Crab.json",
                     EnemyWith(PolygonMesh(60, 2.5), ", \"_haveHoles\": true, \"_holesMeshes\": [" +
                                                         PolygonMesh(3950, 0.4, 0, 0, true) + "]"));
         },
         "assets/data/enemies/Crab.json: _holesMeshes: the body and its holes have 4010 points, an enemy has "
         "at most 4000"},
        {"outline crossing itself",
         [](const ContentCopy& c) {
             // A figure of eight: the outline runs through its own middle twice.
             std::string vertices, uvs;
             // Sixty points clear the minimum of 51. At i = 0 the angle is 0 and at i = 30 it is
             // pi; both give the point (0, 0), which is where the two loops of the eight meet.
             for (int i = 0; i < 60; ++i) {
                 const double t = 2.0 * M_PI * i / 60;
                 const double x = 2.5 * std::sin(t), y = 2.5 * std::sin(t) * std::cos(t);
                 vertices += (i ? ", " : "") + std::to_string(x) + ", " + std::to_string(y);
                 // The same planar mapping as in PolygonMesh, since x / 8 + 0.5 equals (x + 4) /
                 // 8. The texture coordinates are therefore right and the crossing is the only
                 // fault.
                 uvs += (i ? ", " : "") + std::to_string(x / 8 + 0.5) + ", " + std::to_string(y / 8 + 0.5);
             }
             c.Write("data/enemies/Crab.json",
                     EnemyWith("{\"vertices\": [" + vertices + "], \"uvs\": [" + uvs + "]}"));
         },
         "assets/data/enemies/Crab.json: _mesh.vertices: the outline crosses itself", true},
        {"more texture coordinates than points",
         [](const ContentCopy& c) {
             std::string mesh = PolygonMesh(60, 2.5);
             // The searched text is 8 characters long, so the new pair lands just behind the
             // opening bracket. That makes 61 pairs for 60 points. The later pairs are now shifted
             // by one point as well, but only the wrong count may be reported.
             mesh.insert(mesh.find("\"uvs\": [") + 8, "0.9, 0.1, ");
             c.Write("data/enemies/Crab.json", EnemyWith(mesh));
         },
         "assets/data/enemies/Crab.json: _mesh.uvs: 61 coordinates for 60 points"},
        {"texture coordinates that are not a planar mapping",
         [](const ContentCopy& c) {
             // Point 7, counted from zero, gets its u raised by 0.2, which is 1.6 units at 8 units
             // per texture width. The count still matches, so the mapping check is what has to
             // notice it.
             c.Write("data/enemies/Crab.json", EnemyWith(PolygonMesh(60, 2.5, 0, 0, false, 7)));
         },
         "assets/data/enemies/Crab.json: _mesh.uvs: coordinate 7 is not a planar mapping of its point"},
        {"hole outside the body",
         [](const ContentCopy& c) {
             // Centred at x = 3.5 with radius 0.4, the hole spans about 3.1 to 3.9, while the body
             // ends at 2.5. The two do not even touch.
             c.Write("data/enemies/Crab.json",
                     EnemyWith(PolygonMesh(60, 2.5), ", \"_haveHoles\": true, \"_holesMeshes\": [" +
                                                         PolygonMesh(12, 0.4, 3.5, 0, true) + "]"));
         },
         "assets/data/enemies/Crab.json: _holesMeshes[0]: the hole is not inside the body"},
        {"holes promised but none given",
         [](const ContentCopy& c) {
             // The flag and the list have to agree: an empty list is an error once the flag is
             // set, whereas an enemy without the flag needs no list.
             c.Write("data/enemies/Crab.json",
                     EnemyWith(PolygonMesh(60, 2.5), ", \"_haveHoles\": true, \"_holesMeshes\": []"));
         },
         "assets/data/enemies/Crab.json: _holesMeshes: _haveHoles is set but no hole is given"},
        {"bad tint",
         [](const ContentCopy& c) {
             c.Replace("data/enemies/Heart.json", "\"_tint\": \"#ff5f7eff\"", "\"_tint\": \"red\"");
         },
         "assets/data/enemies/Heart.json: _tint: expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", found "
         "\"red\""},
        {"empty Random pattern list",
         [](const ContentCopy& c) {
             c.Write("data/patterns/Restless.json",
                     "{\"_patternsExecution\": \"Random\", \"_enemyPatterns\": []}");
         },
         "assets/data/patterns/Restless.json: _enemyPatterns: the list of steps is empty"},
        {"unknown easing",
         [](const ContentCopy& c) { c.Replace("data/patterns/Whirl.json", "\"EaseIn\"", "\"Bouncy\""); },
         "assets/data/patterns/Whirl.json: _enemyPatterns[0].easing: unknown easing \"Bouncy\""},
        {"missing required key",
         [](const ContentCopy& c) {
             // The enemy reference is still good, so the absent key is the only thing to report.
             c.Write("data/levels/Level03.json", "{\"_blobCount\": 10, \"_enemyData\": \"Blobby\"}");
         },
         "assets/data/levels/Level03.json: _patternsData: missing required key"},
        {"level list names a level that does not exist",
         [](const ContentCopy& c) { c.Replace("data/levels/LevelList.json", "\"Level02\"", "\"Level99\""); },
         "assets/data/levels/LevelList.json: _levels[2]: no LevelData named \"Level99\""},
        {"unknown sound",
         [](const ContentCopy& c) {
             c.Replace("data/blobs/Fire1.json", "\"_impactSfx\": \"Impact\"", "\"_impactSfx\": \"Thud\"");
         },
         "assets/data/blobs/Fire1.json: _impactSfx: no AudioData named \"Thud\""},
        {"missing art",
         [](const ContentCopy& c) {
             // The art folder of the copy is a link to the shipped one, so the name is changed in
             // the data and the pictures are left alone.
             c.Replace("data/blobs/Fire1.json", "\"art/blobs/Fire1.svg\"", "\"art/blobs/Nope.svg\"");
         },
         "assets/data/blobs/Fire1.json: _sprite: no art file \"art/blobs/Nope.svg\""},
        {"missing bomb settings", [](const ContentCopy& c) { c.Remove("data/BombSettings.json"); },
         "assets/data/BombSettings.json: the file is missing"},
        {"malformed JSON", [](const ContentCopy& c) { c.Write("data/enemies/Bat.json", "{\"_mesh\": "); },
         "assets/data/enemies/Bat.json: ", true},
    };
    return cases;
}

// Each case breaks one thing in a private copy of the shipped content: the load must refuse the whole content
// and say what is wrong in exactly one line, without knock-on lines from the files that refer to the broken
// one.
TEST(BrokenContent, EachFaultGivesOneLineAndRefusesTheContent) {
    for (const BrokenCase& broken : Cases()) {
        SCOPED_TRACE(broken.what);
        ContentCopy copy;
        // A Replace that finds no match fails the test but returns only from itself. The load then
        // sees unbroken content, and the count of errors below fails as well.
        broken.breakIt(copy);
        const LoadResult result = copy.Load();
        EXPECT_FALSE(result.database);
        // The count comes before any look at errors[0], which needs at least one entry. ASSERT
        // leaves the whole test, so the cases after a wrong count do not run.
        ASSERT_EQ(result.errors.size(), 1u) << ::testing::PrintToString(result.errors);
        if (broken.prefix) {
            // With position 0, rfind can match only at the very start, so a result of 0 means that
            // the line begins with the expected text.
            EXPECT_EQ(result.errors[0].rfind(broken.line, 0), 0u) << result.errors[0];
        } else {
            EXPECT_EQ(result.errors[0], broken.line);
        }
    }
}

// The faults sit in files that do not depend on each other's broken values, so none may hide
// another. They are planted in a different order from the one expected in the report, which shows
// that the order comes from the loader.
TEST(BrokenContent, IndependentFaultsAreAllReported) {
    ContentCopy copy;
    copy.Replace("data/enemies/Crab.json", "\"_destroyPercentage\": 60", "\"_destroyPercentage\": 140");
    copy.Replace("data/blobs/Ice3.json", "\"_level\": 3", "\"_level\": 0");
    // Kinds read at the same time still report in the order of the kinds.
    copy.Replace("data/materials/BackgroundCandy.json", "\"_Color\": \"#ffffffff\"", "\"_Color\": 7");
    copy.Replace("data/audio/EnemyExplosion.json", "\"enemy_explosion\"", "\"no_such_sound\"");
    copy.Replace("data/patterns/Drift.json", "\"_patternsExecution\": \"Repeat\"",
                 "\"_patternsExecution\": \"Sometimes\"");
    const LoadResult result = copy.Load();
    EXPECT_FALSE(result.database);
    ASSERT_EQ(result.errors.size(), 5u) << ::testing::PrintToString(result.errors);
    // The expected order of kinds: materials, audio, blobs, enemies, patterns.
    const char* files[] = {"materials/BackgroundCandy", "audio/EnemyExplosion", "blobs/Ice3", "enemies/Crab",
                           "patterns/Drift"};
    // Only the file label at the start of each line is compared here; the blob and enemy lines are
    // then pinned in full.
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_EQ(result.errors[i].rfind(std::string("assets/data/") + files[i] + ".json: ", 0), 0u)
            << result.errors[i];
    EXPECT_EQ(result.errors[2], "assets/data/blobs/Ice3.json: _level: 0 is outside 1..3");
    EXPECT_EQ(result.errors[3], "assets/data/enemies/Crab.json: _destroyPercentage: 140 is outside 0..100");
}

}  // namespace
}  // namespace Game::test
