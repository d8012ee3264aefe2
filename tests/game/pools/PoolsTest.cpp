/*
 * Checks the pools that hand out blobs, effects, craters and interface emitters, using small
 * templates registered with a real engine instead of the game's own assets. The fixture registers
 * the templates, and a test then configures a pooler, gets its pools filled and asks for objects.
 * Blobs and effects are filled by an explicit call after the families are set, while craters and
 * interface emitters fill when their holder is activated, so these must be configured first. In
 * every pooler the getter returns a free object and makes one more when the pool has none, leaving
 * it to the caller to mark or activate what it takes.
 */
#include <gtest/gtest.h>

#include <string>

#include "TestLifetime.h"
#include "engine/core/Engine.h"
#include "engine/io/JsonReader.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "game/blob/Blob.h"
#include "game/data/BlobData.h"
#include "game/data/BlobDataReader.h"
#include "game/enemy/CraterTemplates.h"
#include "game/enemy/Digger.h"
#include "game/pools/BlobsPooler.h"
#include "game/pools/DiggersPooler.h"
#include "game/pools/FxLifetime.h"
#include "game/pools/FxPooler.h"
#include "game/pools/UiParticleEmitter.h"
#include "game/pools/UiParticlePooler.h"

namespace Game {
namespace {

// Goes through the JSON reader, so the data is filled by the same field names that BlobDataReader
// understands. A parse or read error fails the running test through EXPECT_TRUE, but the function
// still returns a non-null object, so the callers need no check.
std::shared_ptr<BlobData> MakeBlobData(BlobFamily family, int level) {
    const std::string text = R"({"_family": ")" + std::string(family == BlobFamily::Fire ? "Fire" : "Ice") +
                             R"(", "_level": )" + std::to_string(level) +
                             R"(, "_mass": 1, "_explosionForce": 2, "_explosionRadius": 1})";
    engine::JsonReader reader("test blob");
    auto data = std::make_shared<BlobData>();
    BlobDataRefs refs;
    // The root is read only after a successful parse. The reader's ok() further down then covers
    // syntax errors and field errors alike.
    if (reader.parse(text)) {
        auto root = reader.root();
        BlobDataReader::Read(root, *data, refs);
    }
    EXPECT_TRUE(reader.ok()) << reader.errorText();
    return data;
}

// Templates made the way the game's are: a blob per family and level with its own data, an effect, an
// interface emitter.
class PoolsTest : public ::testing::Test {
  protected:
    // Object::create is called below without naming a scene, so a scene is loaded and made active
    // before any template or pooler runs.
    PoolsTest() {
        engine.scenes().registerScene("Level", [](engine::Scene&) {});
        engine.scenes().setActiveScene(engine.scenes().loadScene("Level"));
        for (BlobFamily family : {BlobFamily::Fire, BlobFamily::Ice}) {
            for (int level = 1; level <= 3; ++level) {
                // One data object is made per family and level, and the factory keeps it by shared
                // pointer. Every blob made from that template is handed the same object, so a
                // value tuned for a level is seen through any blob of that level.
                auto data = MakeBlobData(family, level);
                engine.templates().add(BlobTemplate(family, level), [data](engine::Object* parent) {
                    engine::Object* o = engine::Object::create("made", parent);
                    o->addComponent<engine::Rigidbody2D>();
                    o->addComponent<Blob>()->SetBlobData(data);
                    return o;
                });
            }
        }
        engine.templates().add("Spark", [](engine::Object* parent) {
            engine::Object* o = engine::Object::create("made", parent);
            // Nothing plays by itself on activation, so the number of live particles is only what
            // a test emits.
            o->addComponent<engine::ParticleSystem>()->settings().playOnAwake = false;
            o->addComponent<FxLifetime>();
            return o;
        });
        engine.templates().add("Shard", [](engine::Object* parent) {
            engine::Object* o = engine::Object::create("made", parent);
            o->addComponent<UiParticleEmitter>();
            return o;
        });
    }

    // The template registration and the pool records both take their names from here, which keeps
    // them in step: Fire at level 2 gives "Fire2" in both places.
    static std::string BlobTemplate(BlobFamily family, int level) {
        return std::string(family == BlobFamily::Fire ? "Fire" : "Ice") + std::to_string(level);
    }

    // Describes levels 1 to 3 of both families, each pool with poolSize objects, but fills
    // nothing. The caller still has to call SetFamilies and then FillObjectPools.
    BlobsPooler* MakeBlobsPooler(int poolSize) {
        auto* pooler = engine::Object::create("Blobs")->addComponent<BlobsPooler>();
        std::vector<BlobFamilyPools> pools;
        for (BlobFamily family : {BlobFamily::Fire, BlobFamily::Ice}) {
            BlobFamilyPools record{family, {}};
            for (int level = 1; level <= 3; ++level)
                record.BlobLevelPools.push_back({level, BlobTemplate(family, level), poolSize});
            pools.push_back(record);
        }
        pooler->SetPools(pools);
        return pooler;
    }

    // Names come in child order, so comparing the result also checks the order in which the pools
    // were created.
    std::vector<std::string> ChildNames(const engine::Object& o) const {
        std::vector<std::string> names;
        for (const engine::Object* child : o.children()) names.push_back(child->name());
        return names;
    }

    engine::Engine engine;
};

// The records describe Fire and Ice, but only Fire is in the squad, so no Ice holder may appear.
TEST_F(PoolsTest, BlobPoolsAreBuiltForTheSquadOnlyAndEachFillReplacesTheLast) {
    BlobsPooler* pooler = MakeBlobsPooler(2);
    // Nothing on activation: the player controller fills the pools when it knows the squad.
    EXPECT_TRUE(pooler->object().children().empty());
    const std::array squad{BlobFamily::Fire};
    pooler->SetFamilies(squad);
    pooler->FillObjectPools();
    // No frame runs between the two fills and the check, and the first set's holders are still
    // listed as children. The expected names are therefore the three Fire holders twice over.
    pooler->FillObjectPools();

    const std::vector<std::string> once{"Pool_Blobs_Fire_1", "Pool_Blobs_Fire_2", "Pool_Blobs_Fire_3"};
    std::vector<std::string> twice = once;
    twice.insert(twice.end(), once.begin(), once.end());
    EXPECT_EQ(ChildNames(pooler->object()), twice);
    // Only the second set is handed out.
    Blob* blob = pooler->GetPooledBlob(BlobFamily::Fire, 2);
    ASSERT_TRUE(blob);
    // Children 0 to 2 belong to the first fill and 3 to 5 to the second, so level 2 of the current
    // set is child 3 + 1 = 4.
    EXPECT_EQ(blob->object().parent(), pooler->object().children()[4]);
    EXPECT_EQ(blob->object().name(), "Fire2");
    EXPECT_FALSE(blob->object().activeSelf());
    EXPECT_EQ(blob->Pooler(), pooler);

    // A family outside the squad and a level past the last one both give null rather than a
    // failure.
    EXPECT_EQ(pooler->GetPooledBlob(BlobFamily::Ice, 1), nullptr);
    EXPECT_EQ(pooler->GetPooledBlob(BlobFamily::Fire, 4), nullptr);
}

// Walks one pool of two through its states: free, marked, exhausted, grown and freed again. Being
// marked is what takes a blob out of the pool here, whether or not its object is active.
TEST_F(PoolsTest, ABlobInUseIsNotHandedOutAgainAndAFullPoolGrows) {
    BlobsPooler* pooler = MakeBlobsPooler(2);
    const std::array squad{BlobFamily::Fire, BlobFamily::Ice};
    pooler->SetFamilies(squad);
    pooler->FillObjectPools();
    // At takes a position, not a level: level 1 of the blobs is at index 0.
    BlobPool* pool = pooler->Pools().At(BlobFamily::Ice, 0);
    ASSERT_EQ(pool->PooledObjects.size(), 2u);

    Blob* first = pooler->GetPooledBlob(BlobFamily::Ice, 1);
    EXPECT_EQ(first, pool->PooledObjects[0].get());
    // The getter changes nothing: the caller marks what it takes. Marked but still inactive: not free.
    EXPECT_EQ(pooler->GetPooledBlob(BlobFamily::Ice, 1), first);
    int pooledEvents = 0;
    first->OnPooled.add(test::TestLifetime(), [&] { ++pooledEvents; });
    first->SetPooled(true);
    EXPECT_EQ(pooledEvents, 1);
    // The first blob is marked, so the search passes over it and stops at the second.
    Blob* second = pooler->GetPooledBlob(BlobFamily::Ice, 1);
    EXPECT_EQ(second, pool->PooledObjects[1].get());
    second->SetPooled(true);
    // Both original blobs are marked now, so the pool must grow from two to three, and the new
    // blob has to sit under the same holder as the others.
    Blob* third = pooler->GetPooledBlob(BlobFamily::Ice, 1);
    ASSERT_TRUE(third);
    EXPECT_EQ(pool->PooledObjects.size(), 3u);
    EXPECT_EQ(third->object().parent(), &pool->object());

    // A merge clears the flag: the blob is free again.
    first->SetPooled(false);
    EXPECT_EQ(pooler->GetPooledBlob(BlobFamily::Ice, 1), first);

    // GetActiveBlobs goes by the object's active state. The third blob was never activated and the
    // first is inactive, so only the second is listed.
    second->object().setActive(true);
    EXPECT_EQ(pooler->GetActiveBlobs(), std::vector<Blob*>{second});
}

// The tuning arguments come in groups of three, one value per level for mass, force and radius,
// followed by the merge and evolution delays shared by the levels. Level 3 takes the last of each
// group: 3.5, 30 and 0.7.
TEST_F(PoolsTest, TuningWritesTheLevelsDataAndEveryBodysMass) {
    BlobsPooler* pooler = MakeBlobsPooler(1);
    const std::array squad{BlobFamily::Fire, BlobFamily::Ice};
    pooler->SetFamilies(squad);
    pooler->FillObjectPools();
    const std::array tuned{BlobFamily::Ice};
    pooler->UpdateBlobs(tuned, 1.5f, 2.5f, 3.5f, 10.f, 20.f, 30.f, 0.5f, 0.6f, 0.7f, 0.3f, 0.1f);

    Blob* ice3 = pooler->GetPooledBlob(BlobFamily::Ice, 3);
    EXPECT_FLOAT_EQ(ice3->BlobData()->Mass(), 3.5f);
    EXPECT_FLOAT_EQ(ice3->BlobData()->ExplosionForce(), 30.f);
    EXPECT_FLOAT_EQ(ice3->BlobData()->ExplosionRadius(), 0.7f);
    EXPECT_FLOAT_EQ(ice3->BlobData()->MergeDelay(), 0.3f);
    EXPECT_FLOAT_EQ(ice3->BlobData()->EvolutionDelay(), 0.1f);
    // The rigid body holds a mass of its own, so it is checked apart from the data: changing the
    // data alone would leave pooled bodies at their old weight.
    EXPECT_FLOAT_EQ(ice3->getComponent<engine::Rigidbody2D>()->mass(), 3.5f);
    // Fire is in the squad but not among the tuned families, so it keeps the mass of 1 from its
    // JSON.
    EXPECT_FLOAT_EQ(pooler->GetPooledBlob(BlobFamily::Fire, 3)->BlobData()->Mass(), 1.f);
}

// Effect pools start at level 0, the impact, so here the level equals the pool's index. Blob pools
// start at level 1, which puts their levels one above the index.
TEST_F(PoolsTest, EffectsAreFoundByLevelWithTheImpactFirstAndComeBackWhenPlayedOut) {
    auto* pooler = engine::Object::create("Fx")->addComponent<FxPooler>();
    FxFamilyPools fire{BlobFamily::Fire, {}};
    for (int level = 0; level <= 3; ++level) fire.FxLevelPools.push_back({level, "Spark", 1});
    pooler->SetPools({fire});
    const std::array squad{BlobFamily::Fire};
    pooler->SetFamilies(squad);
    pooler->FillObjectPools();
    EXPECT_EQ(ChildNames(pooler->object()), (std::vector<std::string>{"Pool_Fx_Fire_0", "Pool_Fx_Fire_1",
                                                                      "Pool_Fx_Fire_2", "Pool_Fx_Fire_3"}));

    engine::ParticleSystem* impact = pooler->GetPooledFx(BlobFamily::Fire, 0);
    EXPECT_EQ(impact->object().parent()->name(), "Pool_Fx_Fire_0");
    EXPECT_EQ(pooler->GetPooledFx(BlobFamily::Fire, 3)->object().parent()->name(), "Pool_Fx_Fire_3");
    EXPECT_EQ(pooler->GetPooledFx(BlobFamily::Fire, 4), nullptr);
    EXPECT_EQ(pooler->GetPooledFx(BlobFamily::Ice, 1), nullptr);

    impact->object().setActive(true);
    // The effect is active and has live particles, so it counts as busy. Its pool holds just one,
    // and the next request has to add a second.
    impact->emit(3);
    engine::ParticleSystem* another = pooler->GetPooledFx(BlobFamily::Fire, 0);
    EXPECT_NE(another, impact);
    EXPECT_EQ(pooler->Pools().At(BlobFamily::Fire, 0)->PooledObjects.size(), 2u);
    // Once its particles are gone the effect deactivates itself, back in its pool.
    engine.run(90, 1.f / 60.f);
    // The run above lasts 90 frames of 1/60 s, or 1.5 s, long enough for the three particles to
    // die and for the effect to switch itself off.
    EXPECT_FALSE(impact->object().activeSelf());
    // Both effects are free by now, and the older one is returned because it comes first in the
    // pool.
    EXPECT_EQ(pooler->GetPooledFx(BlobFamily::Fire, 0), impact);
}

TEST_F(PoolsTest, CraterPoolsCoverEveryFamilyOnActivationAndGrowWhenExhausted) {
    CraterTemplates::Register(engine);
    engine::Object* holder = engine::Object::create("Diggers");
    // Pools are built on activation, so the holder is switched off before the component is added.
    // Otherwise the pooler could start before PoolSize and the records are set.
    holder->setActive(false);
    auto* pooler = holder->addComponent<DiggersPooler>();
    pooler->PoolSize = 2;
    pooler->SetPools(CraterTemplates::Pools());
    holder->setActive(true);

    ASSERT_EQ(holder->children().size(), static_cast<std::size_t>(kBlobFamilyCount * 3));
    // Holders are ordered by family, then by level. Index 4 is the second family's second level: 1
    // * 3 + (2 - 1).
    EXPECT_EQ(holder->children()[4]->name(), "Pool_Water_2");
    EXPECT_EQ(holder->findChild("Pool_Fire_2")->children().size(), 2u);
    Digger* first = pooler->GetPooledDigger(BlobFamily::Fire, 2);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->object().name(), "Crater_Fire_2");
    EXPECT_EQ(first->CutShape(), CraterTemplates::CutShape(BlobFamily::Fire, 2));

    first->object().setActive(true);
    // Craters carry no mark of their own in this test: being active is what makes one taken. With
    // both active, the pool of two is exhausted.
    pooler->GetPooledDigger(BlobFamily::Fire, 2)->object().setActive(true);
    // Every crater of the kind is on the body: one more is made rather than the hit losing its crater.
    Digger* third = pooler->GetPooledDigger(BlobFamily::Fire, 2);
    ASSERT_TRUE(third);
    // A crater made on demand comes back inactive, like a pooled one, so the caller treats both
    // the same way.
    EXPECT_FALSE(third->object().activeSelf());
    EXPECT_EQ(holder->findChild("Pool_Fire_2")->children().size(), 3u);

    EXPECT_EQ(pooler->GetPooledDigger(BlobFamily::Fire, 4), nullptr);
}

TEST_F(PoolsTest, InterfaceEmittersFlyToTheAttractorAndTheirPoolGrows) {
    engine::Object* attractor = engine::Object::create("ProgressBarEnd");
    engine::Object* holder = engine::Object::create("UiParticles");
    // The template, the attractor and the size have to be in place before activation, which is
    // when the pool is built.
    holder->setActive(false);
    auto* pooler = holder->addComponent<UiParticlePooler>();
    pooler->SetTemplate("Shard");
    pooler->SetAttractor(attractor);
    pooler->SetPoolSize(1);
    holder->setActive(true);

    ASSERT_EQ(ChildNames(*holder), std::vector<std::string>{UiParticlePooler::HOLDER_NAME});
    UiParticleEmitter* emitter = pooler->GetPooledUiParticle();
    ASSERT_TRUE(emitter);
    EXPECT_EQ(emitter->Attractor(), attractor);
    EXPECT_EQ(emitter->object().name(), "Shard");
    emitter->object().setActive(true);
    UiParticleEmitter* second = pooler->GetPooledUiParticle();
    EXPECT_NE(second, emitter);
    // An emitter added by growth must get the attractor too, not only those made when the pool was
    // first filled.
    EXPECT_EQ(second->Attractor(), attractor);
    EXPECT_EQ(pooler->Pool()->PooledObjects.size(), 2u);
}

}  // namespace
}  // namespace Game
