/*
 * Checks how a blob answers a contact: whether an impact is announced, how its speed changes,
 * whether it is parented to the enemy's holder and whether it joins a merge. Each test places
 * blobs in a ThrowScene, sets velocities and calls OnContactBegins with the other collider, then
 * reads the results at once. Where a merge is in question the scene is also run past the merge
 * delay, because merged blobs leave play later than the contact that marks them.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "TestLifetime.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/data/BlobData.h"
#include "game/enemy/ColliderGenerator.h"
#include "tests/game/player/ThrowTestScene.h"

namespace Game {
namespace {

using Testing::ThrowScene;

// The contact rules, called as the physics delivers a contact: far from the enemy and from each other, so
// that only the calls made here touch the blobs.
class BlobContactTest : public ::testing::Test {
  protected:
    // With attracted false the blob is set down as one the zone has not caught yet, a state in
    // which its contacts are ignored.
    Blob* Place(BlobFamily family, int level, glm::vec2 at, bool attracted = true) {
        return scene.PlaceBlob(family, level, at, attracted);
    }
    static engine::Collider2D* ColliderOf(Blob* blob) {
        return blob->getComponent<engine::CircleCollider2D>();
    }
    engine::Collider2D* EnemyCollider() { return scene.enemy->Collider()->Collider(); }
    static void Move(Blob* blob, glm::vec2 velocity) { blob->Body()->setVelocity(velocity); }
    // Counts a blob's impacts; the count lives as long as the blob's listener.
    static const int* CountHits(Blob* blob) {
        // The listener captures a copy of the shared pointer, which keeps the returned raw pointer
        // valid after this function ends.
        auto counter = std::make_shared<int>(0);
        blob->OnHit.add(test::TestLifetime(), [counter](glm::vec3) { ++*counter; });
        return counter.get();
    }

    ThrowScene scene;
};

TEST_F(BlobContactTest, AnImpactNeedsASpeedSquaredAboveFive) {
    struct Case {
        glm::vec2 velocity;
        int hits;
    };
    // 1 + 4 is exactly 5 and gives no impact. 2.2360681 is the float nearest the root of 5, and
    // its square rounds to 5 as well. 1 + 2.0001² is about 5.0004, just enough.
    const Case cases[] = {{{1.f, 2.f}, 0}, {{0.f, -2.2360681f}, 0}, {{1.f, 2.0001f}, 1}, {{0.f, -4.f}, 1}};
    float x = -4.f;
    for (const Case& c : cases) {
        // x steps before it is used, so the blobs stand at -3, -2, -1 and 0 and those of earlier
        // cases are not in the way.
        Blob* blob = Place(BlobFamily::Fire, 1, {x += 1.f, -3.f});
        auto hits = std::make_shared<std::vector<glm::vec3>>();
        blob->OnHit.add(test::TestLifetime(), [hits](glm::vec3 p) { hits->push_back(p); });
        Move(blob, c.velocity);
        blob->OnContactBegins({1.f, 2.f}, EnemyCollider());
        ASSERT_EQ(static_cast<int>(hits->size()), c.hits) << c.velocity.x << ", " << c.velocity.y;
        if (c.hits) {
            EXPECT_EQ(hits->front(), glm::vec3(1.f, 2.f, 0.f));
        }
        // The enemy is not a blob: the speed is left alone, the blob sticks under the turning holder.
        EXPECT_EQ(blob->Body()->velocity(), c.velocity);
        EXPECT_EQ(blob->object().parent(), scene.Holder());
    }
}

TEST_F(BlobContactTest, ContactsBeforePlayOrBeforeTheZoneAreIgnored) {
    // Two conditions are tried one at a time: early is attracted but play has not started, outside
    // is met during play but is not attracted. Both pairs share family and level, and the speed
    // squared is 25, so neither level nor speed explains the missing impact and merge.
    Blob* early = Place(BlobFamily::Fire, 1, {-3.f, -3.f});
    Blob* twin = Place(BlobFamily::Fire, 1, {-6.f, -3.f}, false);
    Blob* outside = Place(BlobFamily::Fire, 1, {3.f, -3.f}, false);
    Blob* other = Place(BlobFamily::Fire, 1, {4.f, -3.f}, false);
    const int* earlyHits = CountHits(early);
    const int* outsideHits = CountHits(outside);
    const glm::vec2 fast{0.f, 5.f};

    scene.rules.started = false;
    Move(early, fast);
    early->OnContactBegins({-4.5f, -3.f}, ColliderOf(twin));
    scene.rules.started = true;
    Move(outside, fast);
    outside->OnContactBegins({3.5f, -3.f}, ColliderOf(other));

    for (Blob* blob : {early, outside}) {
        EXPECT_EQ(blob->Body()->velocity(), fast);  // no bounce
        EXPECT_FALSE(blob->IsMerged());
        EXPECT_EQ(blob->object().parent(), nullptr);
    }
    EXPECT_EQ(*earlyHits, 0);
    EXPECT_EQ(*outsideHits, 0);
    // No merge comes of it either.
    scene.Run(early->BlobData()->MergeDelay() + 0.05f);
    for (Blob* blob : {early, twin, outside, other}) EXPECT_TRUE(blob->object().activeSelf());
}

TEST_F(BlobContactTest, SameFamilyOtherLevelBouncesAndStays) {
    Blob* small = Place(BlobFamily::Fire, 1, {-3.f, -3.f});
    Blob* big = Place(BlobFamily::Fire, 2, {-3.45f, -3.f});
    Move(small, {2.f, 0.f});
    Move(big, {-1.f, 0.f});
    // The call goes to small alone, so small is slowed by the bounce factor while big keeps its
    // -1.
    small->OnContactBegins({-3.2f, -3.f}, ColliderOf(big));
    EXPECT_FLOAT_EQ(small->Body()->velocity().x, 2.f * BombSettings::kDefaultCollisionBounce);
    EXPECT_FLOAT_EQ(big->Body()->velocity().x, -1.f);
    EXPECT_FALSE(small->IsMerged());
    EXPECT_FALSE(big->IsMerged());
    // An unchanged size after a second shows that no crater was carved.
    const float before = scene.enemy->CurrentEnemySize();
    scene.Run(1.f);
    EXPECT_TRUE(small->object().activeSelf());
    EXPECT_TRUE(big->object().activeSelf());
    EXPECT_FLOAT_EQ(scene.enemy->CurrentEnemySize(), before);
}

TEST_F(BlobContactTest, AThirdBlobDoesNotJoinAMerge) {
    Blob* a = Place(BlobFamily::Fire, 1, {-3.f, -3.f});
    Blob* b = Place(BlobFamily::Fire, 1, {-3.38f, -3.f});
    Blob* c = Place(BlobFamily::Fire, 1, {-3.76f, -3.f});
    Move(a, {2.f, 0.f});
    Move(b, {-2.f, 0.f});
    // a receives the contact, so it is scaled twice, 2 × 0.3 × 0.1 = 0.06. b is slowed by the
    // start of the merge alone, to -0.2.
    a->OnContactBegins({-3.19f, -3.f}, ColliderOf(b));
    EXPECT_TRUE(a->IsMerged());
    EXPECT_TRUE(b->IsMerged());
    // Bounced once by the contact and once more by the start of the merge.
    EXPECT_FLOAT_EQ(a->Body()->velocity().x, 2.f * 0.3f * 0.1f);
    EXPECT_FLOAT_EQ(b->Body()->velocity().x, -2.f * 0.1f);

    // c matches b in family and level, so what keeps it out is that b is already merged. Both
    // directions are tried, since either blob may be the one told of the contact.
    c->OnContactBegins({-3.57f, -3.f}, ColliderOf(b));
    b->OnContactBegins({-3.57f, -3.f}, ColliderOf(c));
    EXPECT_FALSE(c->IsMerged());

    // The pair goes after the merge delay; the third stays.
    scene.Run(a->BlobData()->MergeDelay() * 0.5f);
    EXPECT_TRUE(a->object().activeSelf());
    scene.Run(a->BlobData()->MergeDelay());
    EXPECT_FALSE(a->object().activeSelf());
    EXPECT_FALSE(b->object().activeSelf());
    EXPECT_FALSE(a->Pooled());
    EXPECT_FALSE(b->Pooled());
    EXPECT_TRUE(c->object().activeSelf());
}

}  // namespace
}  // namespace Game
