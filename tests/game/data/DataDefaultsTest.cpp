/*
 * Loads a copy of the shipped content in which some files carry only their required keys, and
 * checks the values that the absent ones take. The copy and its load result are made once and
 * shared by all tests of the suite, so a change that one test makes to the data is visible to
 * those that run later. Further tests check how percentages are converted and whether getters hand
 * out copies or shared objects.
 */
#include <gtest/gtest.h>

#include "ContentTestSupport.h"
#include "audio/AudioData.h"

namespace Game::test {
namespace {

// Minimal files (only what has no default) next to the shipped content: the absent fields read as a new
// asset.
class DataDefaults : public ::testing::Test {
  protected:
    // The files must all be written before the load at the end, since the database is built from
    // what is on disk at that moment.
    static void SetUpTestSuite() {
        copy_ = new ContentCopy();
        // Replaces the shipped file of the same name, because a second Fire blob of level 1 would
        // be refused. The evolution stays in, as it is required below level 3.
        copy_->Write("data/blobs/Fire1.json",
                     R"({"_family": "Fire", "_level": 1, "_nextEvolution": "Fire2", "_mass": 1,
                         "_explosionForce": 2, "_explosionRadius": 0.5})");
        copy_->Write("data/BombSettings.json", "{}");
        // The 64 points satisfy the minimum of 51 for an outline. This enemy and the next take the
        // two ends of the percentage range, 0 and 100.
        copy_->Write("data/enemies/Bare.json",
                     "{\"_mesh\": " + PolygonMesh(64, 2.5) + ", \"_destroyPercentage\": 0}");
        copy_->Write("data/enemies/Whole.json",
                     "{\"_mesh\": " + PolygonMesh(64, 2.5) + ", \"_destroyPercentage\": 100}");
        copy_->Write("data/patterns/Bare.json",
                     R"({"_enemyPatterns": [{"rotation": "Left", "duration": 1}]})");
        // The level list is not changed, so the tests reach this level by its name and not by an
        // index.
        copy_->Write("data/levels/Bare.json",
                     R"({"_blobCount": 3, "_enemyData": "Bare", "_patternsData": "Bare"})");
        result_ = new LoadResult(copy_->Load());
    }
    static void TearDownTestSuite() {
        delete result_;
        delete copy_;
        result_ = nullptr;
        copy_ = nullptr;
    }
    // Dereferences the database without a check, which is why each test first asserts that the
    // load gave one.
    static const GameDatabase& db() { return *result_->database; }

    static ContentCopy* copy_;
    static LoadResult* result_;
};

ContentCopy* DataDefaults::copy_ = nullptr;
LoadResult* DataDefaults::result_ = nullptr;

TEST_F(DataDefaults, BlobDataAndBombSettings) {
    ASSERT_TRUE(result_->database) << ::testing::PrintToString(result_->errors);
    const auto blob = db().Blob(BlobFamily::Fire, 1);
    EXPECT_EQ(blob->Name(), "Fire1");
    EXPECT_FLOAT_EQ(blob->MergeDelay(), 0.2f);
    EXPECT_FLOAT_EQ(blob->EvolutionDelay(), 0.05f);
    EXPECT_EQ(blob->HapticType(), BrannicTools::Core::Haptics::HapticsType::None);
    EXPECT_EQ(blob->ImpactSfx(), nullptr);
    EXPECT_EQ(blob->ExplosionSfx(), nullptr);
    EXPECT_TRUE(blob->Sprite().empty());
    // Compares pointers: the evolution is the very object that the database holds for level 2, not
    // an equal copy.
    EXPECT_EQ(blob->NextEvolution(), db().Blob(BlobFamily::Fire, 2));

    const BombSettings& bomb = db().BombSettings();
    EXPECT_FLOAT_EQ(bomb.ThrowForce(), 35.f);
    EXPECT_FLOAT_EQ(bomb.DampingFactor(), 75.f);
    EXPECT_FLOAT_EQ(bomb.CollisionBounce(), 0.3f);
    EXPECT_FLOAT_EQ(bomb.BombCollisionBounce(), 0.1f);
    EXPECT_FLOAT_EQ(bomb.ExpCenterDirectionFactor(), 3.f);
}

TEST_F(DataDefaults, EnemyPatternsAndLevel) {
    ASSERT_TRUE(result_->database) << ::testing::PrintToString(result_->errors);
    const auto enemy = db().FindEnemy("Bare");
    ASSERT_TRUE(enemy);
    EXPECT_FALSE(enemy->HaveHoles());
    EXPECT_TRUE(enemy->HolesMeshes().empty());
    EXPECT_FLOAT_EQ(enemy->Scale(), 1.f);
    EXPECT_EQ(enemy->Tint(), engine::Color::white());
    EXPECT_EQ(enemy->Material(), nullptr);
    EXPECT_EQ(enemy->ExplosionSfx(), nullptr);

    const auto patterns = db().FindPatterns("Bare");
    ASSERT_TRUE(patterns);
    EXPECT_TRUE(patterns->Repeat());
    EXPECT_FLOAT_EQ(patterns->PatternBlendTime(), 0.f);
    ASSERT_EQ(patterns->EnemyPatterns().size(), 1u);
    const EnemyPattern& step = patterns->EnemyPatterns()[0];
    // The step names a rotation, so it does not count as a pause.
    EXPECT_TRUE(step.NotPause());
    EXPECT_FLOAT_EQ(step.angle, 0.f);
    EXPECT_EQ(step.easing, PatternEasing::Linear);

    const auto level = db().FindLevel("Bare");
    ASSERT_TRUE(level);
    EXPECT_EQ(level->EnemyData(), enemy);
    EXPECT_EQ(level->PatternsData(), patterns);
    EXPECT_EQ(level->Background(), nullptr);
    // Without authored families, all three places fall back to Fire.
    const std::array<BlobFamily, 3> fire{BlobFamily::Fire, BlobFamily::Fire, BlobFamily::Fire};
    EXPECT_EQ(level->BlobFamilies(), fire);
}

// Files hold 0 to 100 while the game reads 0 to 1, so 60 becomes 0.6. The two ends are compared
// exactly; 0.6 has no exact float and gets a tolerance.
TEST_F(DataDefaults, DestroyPercentageIsAShare) {
    ASSERT_TRUE(result_->database) << ::testing::PrintToString(result_->errors);
    EXPECT_EQ(db().FindEnemy("Bare")->DestroyPercentage(), 0.f);
    EXPECT_EQ(db().FindEnemy("Whole")->DestroyPercentage(), 1.f);
    EXPECT_FLOAT_EQ(db().FindEnemy("Crab")->DestroyPercentage(), 0.6f);
}

TEST_F(DataDefaults, BlobFamiliesIsAFreshCopy) {
    ASSERT_TRUE(result_->database) << ::testing::PrintToString(result_->errors);
    const auto tutorial = db().Level(0);
    auto squad = tutorial->BlobFamilies();
    // Taken before the edits, so it keeps the authored order for both comparisons below.
    const auto authored = squad;
    squad[0] = BlobFamily::Bomb;
    squad[2] = BlobFamily::Rock;
    EXPECT_EQ(tutorial->BlobFamilies(), authored);
    EXPECT_EQ(authored, (std::array<BlobFamily, 3>{BlobFamily::Fire, BlobFamily::Water, BlobFamily::Plant}));
}

TEST_F(DataDefaults, TuningSettersChangeTheSharedData) {
    ASSERT_TRUE(result_->database);
    // These changes last for the rest of the suite. They touch the level 2 blob, whose numbers no
    // other test here reads, so the order of the tests does not matter.
    const auto blob = db().Blob(BlobFamily::Fire, 2);
    blob->SetMass(9.f);
    blob->SetExplosionForce(8.f);
    blob->SetExplosionRadius(7.f);
    blob->SetMergeDelay(0.5f);
    blob->SetEvolutionDelay(0.25f);
    // Reaches the same blob by another path, through the evolution of level 1. Seeing the new
    // values there proves that both paths lead to one object.
    const auto again = db().Blob(BlobFamily::Fire, 1)->NextEvolution();
    EXPECT_EQ(again->Mass(), 9.f);
    EXPECT_EQ(again->ExplosionForce(), 8.f);
    EXPECT_EQ(again->ExplosionRadius(), 7.f);
    EXPECT_EQ(again->MergeDelay(), 0.5f);
    EXPECT_EQ(again->EvolutionDelay(), 0.25f);
}

}  // namespace
}  // namespace Game::test
