/*
 * Checks two small helpers: remapping a number between ranges, and destroying an object through a
 * call that also clears the caller's pointer.
 */
#include <gtest/gtest.h>

#include "core/MathX.h"
#include "core/ObjectX.h"
#include "engine/core/Engine.h"

namespace BrannicTools::Core {
namespace {

TEST(MathXTest, RemapClampsAndMapsADegenerateRangeOntoItsStart) {
    struct Case {
        float value, iMin, iMax, expected;
    };
    // The output range is 100 to 200. 5 is halfway through 0..10 and through the reversed 10..0,
    // so both give 150; 2..2 has no width and gives the start, 100.
    const Case cases[] = {
        {5, 0, 10, 150}, {-3, 0, 10, 100}, {13, 0, 10, 200},
        {7, 2, 2, 100},  {-50, 2, 2, 100}, {5, 10, 0, 150},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(MathX::Remap(c.value, c.iMin, c.iMax, 100, 200), c.expected)
            << c.value << " in [" << c.iMin << ", " << c.iMax << "]";
}

TEST(ObjectXTest, SafeDestroyWaitsForTheEndOfTheFrameEvenWhenForced) {
    engine::Engine engine;
    engine::Object* target = engine.createObject("Target");
    engine::Ref<engine::Object> ref = target;
    target = ObjectX::SafeDestroy(target, true);
    EXPECT_EQ(target, nullptr);
    EXPECT_TRUE(ref) << "still there during the frame";
    engine.frame(1.f / 60.f);
    EXPECT_FALSE(ref);
}

}  // namespace
}  // namespace BrannicTools::Core
