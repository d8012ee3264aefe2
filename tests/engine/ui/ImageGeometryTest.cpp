/*
 * Checks the meshes and rectangles computed for filled, rounded and aspect-fitted images, with no
 * scene or renderer involved. Most tests build a mesh over the same rectangle, then compare its
 * total area with the expected share of that rectangle, so they do not depend on how it is split
 * into triangles. Area alone cannot tell which part was filled, so the radial cases also probe one
 * point that must be covered and one that must not. Texture coordinates are checked separately,
 * because a partial fill must cut the picture and not squeeze it.
 */
#include <gtest/gtest.h>

#include "engine/ui/ImageGeometry.h"

using namespace engine;

namespace {

const Rect kRect{-100, -50, 200, 100};  // wider than tall: angles are taken as if it were square

// Whether a point lies inside any triangle of the mesh.
bool covers(const UiMesh& mesh, glm::vec2 p) {
    // Writing the bound as i + 2 < size keeps the unsigned arithmetic from wrapping on an empty
    // mesh, which then covers nothing.
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const glm::vec2 a = mesh.vertices[static_cast<std::size_t>(mesh.indices[i])].position;
        const glm::vec2 b = mesh.vertices[static_cast<std::size_t>(mesh.indices[i + 1])].position;
        const glm::vec2 c = mesh.vertices[static_cast<std::size_t>(mesh.indices[i + 2])].position;
        const auto side = [&](glm::vec2 u, glm::vec2 v) {
            return (v.x - u.x) * (p.y - u.y) - (v.y - u.y) * (p.x - u.x);
        };
        const float d1 = side(a, b), d2 = side(b, c), d3 = side(c, a);
        // The point is inside when it is not on opposite sides of two edges. Testing for mixed
        // signs accepts either winding, and a point exactly on an edge counts as covered.
        const bool neg = d1 < 0 || d2 < 0 || d3<0, pos = d1> 0 || d2 > 0 || d3 > 0;
        if (!(neg && pos)) return true;
    }
    return false;
}

struct Radial {
    const char* name;
    float fill;
    int origin;
    bool clockwise;
    // Kept apart from fill because the two agree only at multiples of an eighth. A fill of 0.0625
    // from the top would reach tan(22.5°) = 0.414 of the way to the corner and cover about 1035 of
    // the 20000 units, not 1250.
    float areaShare;
    glm::vec2 inside;
    glm::vec2 outside;
};

class RadialFill : public ::testing::TestWithParam<Radial> {};

}  // namespace

TEST_P(RadialFill, SweepsFromTheOriginByTheFillAmount) {
    const Radial& r = GetParam();
    UiMesh mesh;
    ImageGeometry::radial360(mesh, kRect, {0, 0, 1, 1}, r.fill, r.origin, r.clockwise, Color::white());
    EXPECT_NEAR(ImageGeometry::area(mesh), r.areaShare * kRect.width * kRect.height, 1e-2f) << r.name;
    EXPECT_TRUE(covers(mesh, r.inside)) << r.name;
    EXPECT_FALSE(covers(mesh, r.outside)) << r.name;
}

// The origin numbers run 0 bottom, 1 right, 2 top, 3 left. For the first row the filled triangle
// is (0, 0), (0, 50), (100, 50), with area 2500, an eighth of 20000.
INSTANTIATE_TEST_SUITE_P(
    Origins, RadialFill,
    ::testing::Values(
        // From the top, clockwise: an eighth ends at the top-right corner, a quarter fills that quadrant.
        Radial{"top cw eighth", 0.125f, 2, true, 0.125f, {10, 45}, {-10, 45}},
        Radial{"top cw quarter", 0.25f, 2, true, 0.25f, {90, 10}, {90, -10}},
        Radial{"top ccw quarter", 0.25f, 2, false, 0.25f, {-90, 10}, {90, 10}},
        Radial{"bottom cw half", 0.5f, 0, true, 0.5f, {-50, 20}, {50, 20}},
        Radial{"right ccw three quarters", 0.75f, 1, false, 0.75f, {-50, -20}, {50, -20}},
        Radial{"left cw quarter", 0.25f, 3, true, 0.25f, {-50, 20}, {50, 20}}));

TEST(ImageGeometry, RadialFillAtTheEndsIsEmptyOrWhole) {
    UiMesh mesh;
    ImageGeometry::radial360(mesh, kRect, {0, 0, 1, 1}, 0.f, 2, true, Color::white());
    EXPECT_TRUE(mesh.empty());
    // The mesh is not cleared here; the area below is right only because the empty fill added
    // nothing to it.
    ImageGeometry::radial360(mesh, kRect, {0, 0, 1, 1}, 1.f, 2, true, Color::white());
    EXPECT_NEAR(ImageGeometry::area(mesh), kRect.width * kRect.height, 1e-3f);
}

TEST(ImageGeometry, RadialFillKeepsTheTextureInPlace) {
    UiMesh mesh;
    // 0.3 of a turn passes the middle of the right side, so one vertex lies on that edge at about
    // (100, -16.25). Its uv must be about (1, 0.66), cut from the full picture.
    ImageGeometry::radial360(mesh, kRect, {0, 0, 1, 1}, 0.3f, 2, true, Color::white());
    for (const Vertex2D& v : mesh.vertices) {
        EXPECT_NEAR(v.uv.x, (v.position.x - kRect.x) / kRect.width, 1e-5f);
        EXPECT_NEAR(v.uv.y, 1.f - (v.position.y - kRect.y) / kRect.height, 1e-5f);  // uv rows grow downwards
    }
}

TEST(ImageGeometry, LinearFillsCutTheRectangleAndItsTextureFromTheOrigin) {
    const Rect left = ImageGeometry::linearFillRect(kRect, ImageGeometry::FillMethod::Horizontal, 0, 0.25f);
    EXPECT_EQ(left, (Rect{-100, -50, 50, 100}));
    const Rect right = ImageGeometry::linearFillRect(kRect, ImageGeometry::FillMethod::Horizontal, 1, 0.25f);
    EXPECT_EQ(right, (Rect{50, -50, 50, 100}));
    const Rect top = ImageGeometry::linearFillRect(kRect, ImageGeometry::FillMethod::Vertical, 1, 0.5f);
    EXPECT_EQ(top, (Rect{-100, 0, 200, 50}));
    // A fill that is not a number counts as empty and must not spread into the rectangle.
    EXPECT_EQ(ImageGeometry::linearFillRect(kRect, ImageGeometry::FillMethod::Vertical, 0, NAN).height, 0.f);

    UiMesh mesh;
    // The full rectangle fixes the texture mapping and the last argument only clips it: a clip
    // from -100 to -50 keeps u from 0 to 0.25.
    ImageGeometry::quad(mesh, kRect, {0, 0, 1, 1}, Color::white(), left);
    ASSERT_EQ(mesh.vertices.size(), 4u);
    float maxU = 0.f;
    for (const Vertex2D& v : mesh.vertices) maxU = std::max(maxU, v.uv.x);
    EXPECT_FLOAT_EQ(maxU, 0.25f);
}

TEST(ImageGeometry, RoundedRectanglesKeepTheirCornersOutAndFillLikeTheRest) {
    UiMesh mesh;
    ImageGeometry::rounded(mesh, kRect, 20.f, Color::white(), kRect);
    EXPECT_NEAR(ImageGeometry::area(mesh), kRect.width * kRect.height,
                1e-2f);  // the disc texture cuts corners
    const Vertex2D* corner = nullptr;
    // The exact comparison works because the outermost vertices take the rectangle's own
    // coordinates.
    for (const Vertex2D& v : mesh.vertices)
        if (v.position == glm::vec2(kRect.x, kRect.y)) corner = &v;
    ASSERT_NE(corner, nullptr);
    EXPECT_EQ(corner->uv, glm::vec2(0.f, 1.f));  // the disc's lower-left, transparent

    mesh.clear();
    const Rect half = ImageGeometry::linearFillRect(kRect, ImageGeometry::FillMethod::Horizontal, 0, 0.5f);
    ImageGeometry::rounded(mesh, kRect, 20.f, Color::white(), half);
    EXPECT_NEAR(ImageGeometry::area(mesh), kRect.width * kRect.height * 0.5f, 1e-2f);
    // A radius bigger than the rectangle allows becomes a pill.
    mesh.clear();
    ImageGeometry::rounded(mesh, kRect, 500.f, Color::white(), kRect);
    // The radius is held to half the shorter side, 50, so the rows lie at -50, 0, 0 and 50. Of
    // nine cells the three in the middle row have no height and are left out, leaving six with six
    // indices each.
    EXPECT_EQ(mesh.indices.size(), 6u * 6u);  // the middle row of cells collapses
}

TEST(ImageGeometry, PreservingTheAspectFitsInsideByThePivot) {
    // The rectangle is 2:1. A square is limited by the height, 100, and the pivot shares out the
    // 100 spare units: 0.5 puts its left edge at -50, 0 puts it at -100. An aspect of 4 is limited
    // by the width instead and leaves 50 spare units of height.
    EXPECT_EQ(ImageGeometry::fitAspect(kRect, 1.f, {0.5f, 0.5f}), (Rect{-50, -50, 100, 100}));
    EXPECT_EQ(ImageGeometry::fitAspect(kRect, 1.f, {0.f, 0.5f}), (Rect{-100, -50, 100, 100}));
    EXPECT_EQ(ImageGeometry::fitAspect(kRect, 4.f, {0.5f, 1.f}), (Rect{-100, 0, 200, 50}));
}
