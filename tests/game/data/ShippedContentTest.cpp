/*
 * Checks the real game content against the rules the game design relies on: blob evolution and
 * balance, enemy shapes, movement patterns and level links. The fixture loads everything once into
 * result_, and the cases only read from it through db(). Two cases go further: one builds each
 * enemy body with MeshGenerator and measures the result, and the last hands the database to a
 * running engine and looks it up again.
 */
#include <gtest/gtest.h>

#include <set>

#include "ContentTestSupport.h"
#include "engine/core/Engine.h"
#include "game/data/ArtCatalog.h"
#include "game/data/DataEnumNames.h"
#include "game/data/OutlineCheck.h"
#include "game/enemy/MeshGenerator.h"

namespace Game::test {
namespace {

// The shipped content is loaded once: every case below reads the same database.
class ShippedContent : public ::testing::Test {
  protected:
    // Runs once before the first case of the suite; result_ owns the load until TearDownTestSuite
    // deletes it.
    static void SetUpTestSuite() { result_ = new LoadResult(LoadContent(ShippedAssets())); }
    static void TearDownTestSuite() {
        delete result_;
        result_ = nullptr;
    }
    // Dereferences the database without a check, so each case asserts that it exists before
    // calling this.
    static const GameDatabase& db() { return *result_->database; }
    static LoadResult* result_;
};

LoadResult* ShippedContent::result_ = nullptr;

TEST_F(ShippedContent, LoadsWithoutErrors) {
    ASSERT_TRUE(result_->database) << ::testing::PrintToString(result_->errors);
    // Checked apart from the database, so a load that yields one but also reports errors still
    // fails.
    EXPECT_TRUE(result_->errors.empty());
}

TEST_F(ShippedContent, EveryFamilyEvolvesOneLevelAtATimeAndGrowsStronger) {
    ASSERT_TRUE(result_->database);
    for (int f = 0; f < kBlobFamilyCount; ++f) {
        const auto family = static_cast<BlobFamily>(f);
        SCOPED_TRACE(std::string(DataEnumNames::Name(family)));
        std::shared_ptr<BlobData> previous;
        for (int level = 1; level <= 3; ++level) {
            const auto blob = db().Blob(family, level);
            ASSERT_TRUE(blob);
            EXPECT_EQ(blob->Family(), family);
            EXPECT_EQ(blob->Level(), level);
            EXPECT_TRUE(blob->ImpactSfx() && blob->ExplosionSfx());
            EXPECT_EQ(blob->Sprite(), ArtCatalog::BlobBody(family, level));
            if (previous) {
                // Compared by address: the evolution must be the very object the database returns
                // for the next level, not an equal copy.
                EXPECT_EQ(previous->NextEvolution(), blob);
                EXPECT_GT(blob->Mass(), previous->Mass());
                EXPECT_GT(blob->ExplosionRadius(), previous->ExplosionRadius());
                EXPECT_GT(blob->ExplosionForce(), previous->ExplosionForce());
            }
            previous = blob;
        }
        // After the loop previous holds level 3, where the chain must end.
        EXPECT_EQ(previous->NextEvolution(), nullptr);
    }
    EXPECT_EQ(db().Blob(BlobFamily::Fire, 0), nullptr);
    EXPECT_EQ(db().Blob(BlobFamily::Fire, 4), nullptr);
    // The loop above needs a blob for each family index, so this line and the loop can both pass
    // only while kBlobFamilyCount is at most 8. Adding a ninth family means changing this number.
    EXPECT_EQ(db().Blob(static_cast<BlobFamily>(8), 1), nullptr);
}

TEST_F(ShippedContent, FamiliesFeelDifferent) {
    ASSERT_TRUE(result_->database);
    const auto at3 = [&](BlobFamily family) { return db().Blob(family, 3); };
    for (int f = 0; f < kBlobFamilyCount; ++f) {
        const auto family = static_cast<BlobFamily>(f);
        // The comparisons are strict, so a family must be left out of the comparison with itself.
        if (family != BlobFamily::Bomb) {
            EXPECT_GT(at3(BlobFamily::Bomb)->ExplosionRadius(), at3(family)->ExplosionRadius());
        }
        if (family != BlobFamily::Electric) {
            EXPECT_LT(at3(BlobFamily::Electric)->MergeDelay(), at3(family)->MergeDelay());
        }
        if (family != BlobFamily::Rock) {
            EXPECT_GT(at3(BlobFamily::Rock)->Mass(), at3(family)->Mass());
        }
    }
}

TEST_F(ShippedContent, EnemiesAreVariedAndCarvable) {
    ASSERT_TRUE(result_->database);
    EXPECT_GE(db().Enemies().size(), 12u);
    int withHoles = 0;
    std::set<float> scales;
    for (const auto& [name, enemy] : db().Enemies()) {
        SCOPED_TRACE(name);
        EXPECT_EQ(enemy->Name(), name);
        EXPECT_GE(enemy->Mesh().vertices.size(), 51u);
        EXPECT_EQ(enemy->Mesh().uvs.size(), enemy->Mesh().vertices.size());
        EXPECT_GE(enemy->DestroyPercentage(), 0.4f);
        EXPECT_LE(enemy->DestroyPercentage(), 0.8f);
        EXPECT_TRUE(enemy->Material());
        EXPECT_TRUE(enemy->ExplosionSfx());
        EXPECT_EQ(enemy->HaveHoles(), !enemy->HolesMeshes().empty());
        withHoles += enemy->HaveHoles();
        scales.insert(enemy->Scale());
        // Bodies fit a portrait playfield about ten units wide.
        float reach = 0.f;
        // Reach is the distance from the body's own origin to its furthest vertex, after scaling.
        // A vertex at (1.2, 1.6) with scale 1.5 gives 2 * 1.5 = 3, inside the allowed 2 to 3.5.
        for (const auto& p : enemy->Mesh().vertices)
            reach = std::max(reach, std::hypot(p.x, p.y) * enemy->Scale());
        EXPECT_GE(reach, 2.f);
        EXPECT_LE(reach, 3.5f);
    }
    EXPECT_GE(withHoles, 3);
    EXPECT_GE(scales.size(), 3u);
}

// Every shipped body goes through the carving code as the enemy builds it: the first update keeps the whole
// outline minus its holes, meshes it, and the texture mapping recovered from the authored UVs is the planar
// one.
TEST_F(ShippedContent, EnemiesBuildIntoCarvableBodies) {
    ASSERT_TRUE(result_->database);
    for (const auto& [name, enemy] : db().Enemies()) {
        SCOPED_TRACE(name);
        std::vector<std::vector<glm::vec2>> holes;
        // The outline's sign is kept, so it must run counter-clockwise: a negative area would also
        // make the tolerance below negative. Holes may be wound either way. The subtraction
        // assumes they lie inside the outline without overlapping; an outline of 10 with holes of
        // 1 and 0.5 leaves 8.5.
        double area = OutlineCheck::SignedArea(enemy->Mesh().vertices);
        for (const SourceMesh& hole : enemy->HolesMeshes()) {
            holes.push_back(hole.vertices);
            area -= std::abs(OutlineCheck::SignedArea(hole.vertices));
        }
        MeshGenerator body;
        body.Init(enemy->Mesh().vertices, enemy->Mesh().uvs, holes);
        body.UpdateMesh();
        // MeshSize counts a million per square unit, so 8,500,000 is compared as 8.5, with a
        // tolerance of 0.0085.
        EXPECT_NEAR(body.MeshSize() / 1e6, area, area * 1e-3);
        EXPECT_GT(body.Mesh().TriangleCount(), 0u);
        // One vertex is enough to sample the mapping: its position must map back to its authored
        // UV. Index 7 needs at least eight vertices, and the case above asks for 51.
        const glm::vec2 p = enemy->Mesh().vertices[7];
        const glm::vec2 mapped = body.TextureMapping().Map(p.x, p.y);
        EXPECT_NEAR(mapped.x, enemy->Mesh().uvs[7].x, 1e-3);
        EXPECT_NEAR(mapped.y, enemy->Mesh().uvs[7].y, 1e-3);
    }
}

TEST_F(ShippedContent, PatternsCoverEveryModeEasingAndPauses) {
    ASSERT_TRUE(result_->database);
    EXPECT_GE(db().Patterns().size(), 12u);
    std::set<PatternsExecution> modes;
    std::set<PatternEasing> easings;
    bool pause = false;
    for (const auto& [name, patterns] : db().Patterns()) {
        modes.insert(patterns->PatternsExecution());
        EXPECT_EQ(patterns->Repeat(), patterns->PatternsExecution() == PatternsExecution::Repeat);
        for (const EnemyPattern& step : patterns->EnemyPatterns()) {
            easings.insert(step.easing);
            pause |= !step.NotPause();
        }
    }
    // These counts are exact, so content that starts using a further mode or easing fails here
    // until the number is raised.
    EXPECT_EQ(modes.size(), 3u);
    EXPECT_EQ(easings.size(), 4u);
    EXPECT_TRUE(pause);
}

TEST_F(ShippedContent, LevelsStartWithTutorialSquadsAndLinkTheirContent) {
    ASSERT_TRUE(result_->database);
    ASSERT_GE(db().LevelCount(), 30);
    // Valid indices run from 0 to LevelCount() - 1, so both neighbours of that range must give
    // null.
    EXPECT_EQ(db().Level(db().LevelCount()), nullptr);
    EXPECT_EQ(db().Level(-1), nullptr);
    std::set<std::string> enemies;
    for (int i = 0; i < db().LevelCount(); ++i) {
        const auto level = db().Level(i);
        ASSERT_TRUE(level);
        EXPECT_GT(level->BlobCount(), 0);
        EXPECT_TRUE(level->EnemyData() && level->PatternsData() && level->Background());
        enemies.insert(level->EnemyData()->Name());
    }
    EXPECT_EQ(enemies.size(), db().Enemies().size()) << "every enemy is played somewhere";
    for (int i = 0; i < 3; ++i) {
        const auto squad = db().Level(i)->BlobFamilies();
        // The set drops repeats, so a squad may hold more than three blobs but must show exactly
        // three families.
        EXPECT_EQ(std::set<BlobFamily>(squad.begin(), squad.end()).size(), 3u) << "tutorial level " << i;
    }
}

TEST_F(ShippedContent, IsReachedThroughTheRunningEngine) {
    ASSERT_TRUE(result_->database);
    EXPECT_EQ(GameDatabase::Current(), nullptr);
    engine::Engine engine;
    EXPECT_EQ(GameDatabase::Current(), nullptr);
    engine.services().provide<GameDatabase>(result_->database.get());
    EXPECT_EQ(GameDatabase::Current(), result_->database.get());
    // The engine was given a plain pointer while result_ keeps ownership, so the entry is set back
    // to null before the engine goes out of scope.
    engine.services().provide<GameDatabase>(nullptr);
}

}  // namespace
}  // namespace Game::test
