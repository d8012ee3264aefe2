/*
 * Tests the queue that keeps the newest craters and fades the older ones, with plain ints standing
 * for diggers. Fades records what ForEachFade reports, in call order, so the cases also pin that
 * order as oldest first.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/enemy/DiggerFadeQueue.h"

namespace Game {
namespace {

struct Fade {
    int digger;
    int priority;
    float fade;
};

std::vector<Fade> Fades(DiggerFadeQueue<int>& queue) {
    std::vector<Fade> fades;
    queue.ForEachFade([&](int digger, int priority, float fade) {
        fades.push_back({digger, priority, fade});
    });
    return fades;
}

TEST(DiggerFadeQueueTest, SeventhCraterPushesTheFirstOutAndOlderOnesFade) {
    DiggerFadeQueue<int> queue;
    std::vector<int> pushedOut;
    for (int crater = 1; crater <= 7; ++crater) {
        // Add returns a value only when the queue was full, and that value is the crater pushed
        // out.
        if (auto oldest = queue.Add(crater)) pushedOut.push_back(*oldest);
    }
    EXPECT_EQ(pushedOut, std::vector<int>{1});
    EXPECT_EQ(queue.Count(), 6);
    const auto fades = Fades(queue);
    ASSERT_EQ(fades.size(), 6u);
    // Crater 2 is now the oldest, with priority 0 and fade 1/6; crater 7 has priority 5 and fade
    // 6/6.
    for (int k = 0; k < 6; ++k) {
        EXPECT_EQ(fades[static_cast<std::size_t>(k)].digger, k + 2);
        EXPECT_EQ(fades[static_cast<std::size_t>(k)].priority, k);
        EXPECT_FLOAT_EQ(fades[static_cast<std::size_t>(k)].fade, static_cast<float>(k + 1) / 6.f);
    }
}

TEST(DiggerFadeQueueTest, FewerCratersThanTheLimitFadeFromFullStrength) {
    DiggerFadeQueue<int> queue;
    for (int crater = 1; crater <= 3; ++crater) EXPECT_FALSE(queue.Add(crater));
    const auto fades = Fades(queue);
    ASSERT_EQ(fades.size(), 3u);
    // Fades are counted back from the newest: with three of six places used they are 4/6, 5/6 and
    // 1, not 1/6 upwards.
    EXPECT_FLOAT_EQ(fades[0].fade, 4.f / 6.f);
    EXPECT_FLOAT_EQ(fades[1].fade, 5.f / 6.f);
    EXPECT_FLOAT_EQ(fades[2].fade, 1.f);
}

TEST(DiggerFadeQueueTest, ALimitOfOneKeepsOnlyTheNewest) {
    DiggerFadeQueue<int> queue(1);
    EXPECT_FALSE(queue.Add(1));
    EXPECT_EQ(queue.Add(2), 1);
    const auto fades = Fades(queue);
    ASSERT_EQ(fades.size(), 1u);
    EXPECT_EQ(fades[0].digger, 2);
    EXPECT_FLOAT_EQ(fades[0].fade, 1.f);
}

}  // namespace
}  // namespace Game
