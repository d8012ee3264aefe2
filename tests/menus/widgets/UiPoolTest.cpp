/*
 * Creates, hands back and prewarms pooled objects built from a counting "Coin" template. Objects
 * live in a container under the pool and carry the pool's name and an index in their own name,
 * from which Remove finds the pool they belong to. Removed objects are deactivated and queued, and
 * Create takes from that queue before it builds. The built counter tells a reused object from a
 * new one.
 */
#include <gtest/gtest.h>

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "menus/MenuTestScene.h"
#include "menus/widgets/UiPool.h"

using BrannicTools::Menus::Utils::UiPool;

namespace {

class UiPoolTest : public menus_test::MenuTestScene {
  protected:
    UiPoolTest() {
        // The template counts its calls, so a test can see when the pool builds and when it
        // reuses.
        engine.templates().add("Coin", [this](engine::Object* parent) {
            ++built;
            return &engine::UiBuilder::rect("Coin", parent, {}, {40.f, 40.f})->object();
        });
        engine::Canvas* canvas = engine::UiBuilder::canvas("Feedback");
        pool = canvas->object().addComponent<UiPool>();
    }

    UiPool* pool = nullptr;
    int built = 0;
};

}  // namespace

TEST_F(UiPoolTest, ObjectsAreNamedByPoolAndIndexAndReusedOnceHandedBack) {
    engine::Object* first = pool->Create("Coin");
    engine::Object* second = pool->Create("Coin");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->name(), "Coin |0");
    EXPECT_EQ(second->name(), "Coin |1");
    EXPECT_EQ(first->parent()->name(), "Pool Coin");
    EXPECT_EQ(first->parent()->parent(), &pool->object());

    EXPECT_TRUE(pool->Remove(first));
    EXPECT_FALSE(first->activeSelf());
    // Removing an object twice still succeeds, but it must not be queued twice, or two later
    // Create calls would hand out the same object.
    EXPECT_TRUE(pool->Remove(first));
    EXPECT_EQ(pool->Pool("Coin")->Destroyed.size(), 1u) << "queued once";

    // The quaternion takes w first, so 1, 0, 0, 0 means no rotation.
    engine::Object* reused = pool->Create("Coin", glm::vec3(5.f, 6.f, 0.f), glm::quat(1.f, 0.f, 0.f, 0.f));
    EXPECT_EQ(reused, first);
    EXPECT_TRUE(reused->activeSelf());
    EXPECT_EQ(reused->transform().position(), glm::vec3(5.f, 6.f, 0.f));
    // Two objects were built at the start, and the third Create was served from the queue.
    EXPECT_EQ(built, 2);

    // Handed out under another parent, it goes back to its container when removed.
    engine::Object* elsewhere = engine.createObject("Elsewhere", &pool->object());
    pool->Remove(reused);
    EXPECT_EQ(pool->Create("Coin", elsewhere), first);
    EXPECT_EQ(first->parent(), elsewhere);
    pool->Remove(first);
    EXPECT_EQ(first->parent()->name(), "Pool Coin");
}

TEST_F(UiPoolTest, AnObjectWhoseNameLeadsToNoTemplateIsLeftAlone) {
    pool->Create("Coin");
    // The name leads to a pool called "Gem", for which no template is registered, so Remove
    // returns false and changes nothing, even when the name is passed outright.
    engine::Object* stranger = engine.createObject("Gem |0", &pool->object());
    EXPECT_FALSE(pool->Remove(stranger));
    EXPECT_TRUE(stranger->activeSelf());
    EXPECT_EQ(stranger->parent(), &pool->object());
    EXPECT_FALSE(pool->Remove(stranger, "Gem"));

    EXPECT_EQ(UiPool::GetPrefabName("Coin |12"), "Coin");
    EXPECT_EQ(UiPool::GetPrefabName("Coin"), "Coi");
    EXPECT_EQ(UiPool::GetPrefabName(""), "");
    EXPECT_EQ(pool->Create("Nothing"), nullptr);
}

TEST_F(UiPoolTest, PrewarmingBuildsOnlyWhatIsMissing) {
    for (int i = 0; i < 3; ++i) pool->Create("Coin");
    // The count covers objects already handed out: 3 exist and 5 are wanted, so 2 are built, with
    // indices 3 and 4, and wait inactive in the queue.
    pool->PrewarmPool("Coin", 5);
    EXPECT_EQ(built, 5);
    const UiPool::PoolData* data = pool->Pool("Coin");
    EXPECT_EQ(data->Destroyed.size(), 2u);
    EXPECT_EQ(data->NextIndex(), 5);
    EXPECT_FALSE(data->Destroyed.front()->activeSelf());
    EXPECT_EQ(data->Destroyed.back()->name(), "Coin |4");
    // Five objects already exist, more than the 4 asked for, so nothing is built.
    pool->PrewarmPool({"Coin", 4});
    EXPECT_EQ(built, 5);
}

TEST_F(UiPoolTest, RemoveInHandsTheObjectBackAfterGameTime) {
    engine::Object* coin = pool->Create("Coin");
    pool->RemoveIn(coin, 0.25f);
    // Two steps of 0.125 add up to 0.25 without rounding in binary, so the object is still active
    // after the first and due exactly at the end of the second.
    seconds(0.125f);
    EXPECT_TRUE(coin->activeSelf());
    seconds(0.125f);
    EXPECT_FALSE(coin->activeSelf());
    EXPECT_TRUE(pool->Pool("Coin")->CanRecycle());
}
