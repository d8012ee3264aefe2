/*
 * Builds polygon colliders from paths of many kinds and judges each by where a falling ball comes
 * to rest. A ball of radius 0.5 should stop with its centre 0.5 above the surface, so the expected
 * heights follow from the outlines. The paths cover both windings, broken and repeated points, a
 * hole, scale with offset, and an outline replaced under a resting ball. Where the outline alone
 * does not settle it, the number of shapes built is checked too.
 */
#include <cmath>
#include <limits>

#include "PhysicsTestScene.h"

using namespace physics_test;

namespace {

constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
constexpr float INF = std::numeric_limits<float>::infinity();

// Chain loops collide on one side only: a ground path wound the wrong way must be turned
// round, or the ball falls through it.
class Physics2DChainGround : public Physics2DTest, public ::testing::WithParamInterface<bool> {};

TEST_P(Physics2DChainGround, BallRestsOnTopWhateverTheWinding) {
    // The parameter picks the winding; both must give the same ground.
    ground(GetParam());
    Rigidbody2D* body = ball({0.f, 3.f});
    step(180);
    // The top edge is y = 0, so the centre rests one radius above it.
    EXPECT_NEAR(body->position().y, 0.5f, 0.03f);
    EXPECT_NEAR(body->transform().position().y, body->position().y, 1e-5f) << "pose written back";
    EXPECT_LT(glm::length(body->velocity()), 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Winding, Physics2DChainGround, ::testing::Values(true, false),
                         [](const auto& testCase) {
                             return testCase.param ? "CounterClockwise" : "Clockwise";
                         });

// Untrusted paths: each must build without aborting the process, into the number of loops
// left once cleaned; where a usable square is left, a ball must still land on it.
struct DegenerateCase {
    // Becomes part of the test's name, so it has to be unique and made of letters and digits.
    const char* name;
    // Each inner list is set as the path of the same index, bad ones included.
    std::vector<std::vector<glm::vec2>> paths;
    // The shapes expected once unusable points and paths are dropped; 0 also means the ball must
    // fall past.
    int loops;
};

// The top edge is y = 0, so a case that keeps this square holds the ball at 0.5.
const std::vector<glm::vec2> SQUARE = {{-2.f, -2.f}, {2.f, -2.f}, {2.f, 0.f}, {-2.f, 0.f}};

class Physics2DDegeneratePaths : public Physics2DTest,
                                 public ::testing::WithParamInterface<DegenerateCase> {};

TEST_P(Physics2DDegeneratePaths, NeverAbortAndKeepWhatIsUsable) {
    Object* o = engine.createObject("Enemy");
    auto* polygon = o->addComponent<PolygonCollider2D>();
    const auto& paths = GetParam().paths;
    for (std::size_t i = 0; i < paths.size(); ++i) polygon->setPath(static_cast<int>(i), paths[i]);
    Rigidbody2D* body = ball({0.f, 2.f});
    step(120);
    EXPECT_EQ(polygon->shapeCount(), GetParam().loops);
    if (GetParam().loops > 0)
        EXPECT_NEAR(body->position().y, 0.5f, 0.05f);
    else
        EXPECT_LT(body->position().y, -2.f) << "nothing usable: nothing to land on";
}

std::vector<DegenerateCase> degenerateCases() {
    const float slop = 0.005f;
    // Takes the path by value, so the shared square stays as it is. An index equal to the size
    // appends, which puts the point next to the first one across the closing edge.
    auto with = [](std::vector<glm::vec2> path, std::size_t at, glm::vec2 p) {
        path.insert(path.begin() + static_cast<std::ptrdiff_t>(at), p);
        return path;
    };
    std::vector<glm::vec2> doubled;
    for (const glm::vec2& p : SQUARE) doubled.insert(doubled.end(), {p, p});
    std::vector<glm::vec2> collinearTop = SQUARE;
    // Adds 19 points from x = 1.8 down to -1.8 after the corner (-2, 0), so the path runs back
    // over its own top edge. The ball comes down at x = 0, in the middle of that run.
    for (int i = 1; i < 20; ++i) collinearTop.push_back({2.f - 0.2f * static_cast<float>(i), 0.f});
    // Cases ending in 1 hold a square that must survive the bad points or paths around it. Cases
    // ending in 0 enclose no usable area: too few points, all on one line, all in one place, none
    // finite, or a triangle with legs of 0.004, shorter than the slop.
    return {
        {"DuplicatePoints", {doubled}, 1},
        {"PointWithinSlop", {with(SQUARE, 1, SQUARE[0] + glm::vec2(slop * 0.5f, 0.f))}, 1},
        {"PointAtExactlySlop", {with(SQUARE, 1, SQUARE[0] + glm::vec2(slop, 0.f))}, 1},
        {"WithinSlopAcrossClosingEdge", {with(SQUARE, 4, SQUARE[0] + glm::vec2(0.f, slop * 0.3f))}, 1},
        {"CollinearRun", {collinearTop}, 1},
        {"NaNPoint", {with(SQUARE, 2, {NaN, 1.f})}, 1},
        {"InfinitePoint", {with(SQUARE, 2, {INF, -INF})}, 1},
        {"TwoPoints", {{{-2.f, 0.f}, {2.f, 0.f}}}, 0},
        {"OnePoint", {{{0.f, 0.f}}}, 0},
        {"Empty", {{}}, 0},
        {"AllCollinear", {{{-2.f, 0.f}, {0.f, 0.f}, {2.f, 0.f}, {1.f, 0.f}}}, 0},
        {"AllZeroPlaceholder", {std::vector<glm::vec2>(64, glm::vec2(0.f))}, 0},
        {"AllNaN", {{{NaN, NaN}, {NaN, 0.f}, {0.f, NaN}}}, 0},
        {"TriangleInsideSlop", {{{0.f, 0.f}, {0.004f, 0.f}, {0.f, 0.004f}}}, 0},
        {"GoodPathBesideBadOnes", {{{1.f, 1.f}}, SQUARE, {{NaN, NaN}, {0.f, 0.f}}}, 1},
    };
}

INSTANTIATE_TEST_SUITE_P(Paths, Physics2DDegeneratePaths, ::testing::ValuesIn(degenerateCases()),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(Physics2DTest, HoleInsidePolygonHoldsABallFromWithin) {
    // A thick ring: the hole's loop must face inwards for the ball inside to land on it.
    Object* o = engine.createObject("Ring");
    auto* polygon = o->addComponent<PolygonCollider2D>();
    polygon->setPath(0, std::vector<glm::vec2>{{-5.f, -5.f}, {5.f, -5.f}, {5.f, 5.f}, {-5.f, 5.f}});
    // Wound the same way as the outer path, so the direction of the hole's loop cannot be taken
    // from the input and has to follow from it lying inside.
    polygon->setPath(1, std::vector<glm::vec2>{{-3.f, -3.f}, {3.f, -3.f}, {3.f, 3.f}, {-3.f, 3.f}});
    Rigidbody2D* body = ball({0.f, 0.f});
    step(180);
    EXPECT_EQ(polygon->shapeCount(), 2);
    // The hole's floor is y = -3, plus the radius of 0.5. A ball that fell through would be far
    // lower.
    EXPECT_NEAR(body->position().y, -2.5f, 0.05f);
}

TEST_F(Physics2DTest, ScaleAndOffsetApplyToPolygonPaths) {
    PolygonCollider2D* slab = ground();
    slab->transform().setLocalScale(glm::vec3(1.f, 2.f, 1.f));  // top edge still at y = 0
    slab->setOffset({0.f, 1.f});                                // scaled with the shape: top at y = 2
    Rigidbody2D* body = ball({0.f, 5.f});
    step(180);
    // The top edge at 0 is moved up by 1 and then doubled to 2, plus the radius. An offset left
    // unscaled would give 1.5.
    EXPECT_NEAR(body->position().y, 2.5f, 0.05f);
}

TEST_F(Physics2DTest, RebuildingPathsKeepsBallsOnTheNewOutline) {
    PolygonCollider2D* slab = ground();
    Rigidbody2D* body = ball({0.f, 1.f});
    // Lets the ball come to rest on the old outline first, so the change has to reach a body that
    // has stopped moving.
    step(60);
    // Carve a notch under the ball: it drops onto the notch's floor.
    slab->setPath(0, std::vector<glm::vec2>{{-10.f, -1.f},
                                            {10.f, -1.f},
                                            {10.f, 0.f},
                                            {1.f, 0.f},
                                            {1.f, -0.5f},
                                            {-1.f, -0.5f},
                                            {-1.f, 0.f},
                                            {-10.f, 0.f}});
    step(90);
    // The notch is 2 wide, enough for a ball 1 across, and its floor is y = -0.5, so the centre
    // ends at 0.
    EXPECT_NEAR(body->position().y, 0.0f, 0.05f);
}

}  // namespace
