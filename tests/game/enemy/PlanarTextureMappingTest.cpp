#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "game/enemy/PlanarTextureMapping.h"

namespace Game {
namespace {

// Vertices on a circle with exactly planar texture coordinates u = 0.2x + 0.5, v = 0.25y + 0.5.
void PlanarCircle(int count, std::vector<glm::vec2>& positions, std::vector<glm::vec2>& uvs) {
    for (int i = 0; i < count; ++i) {
        const float t = 6.2831853f * static_cast<float>(i) / static_cast<float>(count);
        const glm::vec2 p(2.f * std::cos(t), 2.f * std::sin(t));
        positions.push_back(p);
        uvs.emplace_back(0.2f * p.x + 0.5f, 0.25f * p.y + 0.5f);
    }
}

TEST(PlanarTextureMappingTest, RecoversAPlanarMapping) {
    std::vector<glm::vec2> positions, uvs;
    PlanarCircle(64, positions, uvs);
    PlanarTextureMapping mapping;
    EXPECT_TRUE(mapping.Estimate(positions, uvs));
    EXPECT_NEAR(mapping.Sx(), 0.2f, 1e-4f);
    EXPECT_NEAR(mapping.Sy(), 0.25f, 1e-4f);
    EXPECT_NEAR(mapping.Tx(), 0.5f, 1e-4f);
    EXPECT_NEAR(mapping.Ty(), 0.5f, 1e-4f);
    const glm::vec2 uv = mapping.Map(1.f, -1.f);
    EXPECT_NEAR(uv.x, 0.7f, 1e-4f);
    EXPECT_NEAR(uv.y, 0.25f, 1e-4f);
}

TEST(PlanarTextureMappingTest, EachAcceptedPairHalvesTheWeightOfTheEarlierOnes) {
    // Vertex 0 at the origin; only vertices 1 and 2 differ enough in both coordinates.
    std::vector<glm::vec2> positions(51, glm::vec2(0.01f, 0.01f));
    std::vector<glm::vec2> uvs(51, glm::vec2(0.f));
    positions[0] = {0.f, 0.f};
    positions[1] = {1.f, 1.f};
    uvs[1] = {1.f, 1.f};  // scale 1
    positions[2] = {1.f, 1.f};
    uvs[2] = {3.f, 3.f};  // scale 3
    PlanarTextureMapping mapping;
    mapping.Estimate(positions, uvs);
    EXPECT_FLOAT_EQ(mapping.Sx(), 2.f);
    EXPECT_FLOAT_EQ(mapping.Sy(), 2.f);
    EXPECT_FLOAT_EQ(mapping.Tx(), 0.f);
    // A second estimate (Init run again) folds into the first.
    uvs[2] = {1.f, 1.f};
    mapping.Estimate(positions, uvs);
    EXPECT_FLOAT_EQ(mapping.Sx(), 1.25f);  // (1 + 2) / 2, then (1 + 1.5) / 2
}

TEST(PlanarTextureMappingTest, NoUsablePairLeavesEveryCoordinateAtZero) {
    std::vector<glm::vec2> positions, uvs;
    PlanarCircle(64, positions, uvs);
    for (glm::vec2& uv : uvs) uv.y = 0.3f;  // v never differs by 0.1
    PlanarTextureMapping mapping;
    mapping.Estimate(positions, uvs);
    EXPECT_EQ(mapping.Map(1.f, 2.f), glm::vec2(0.f));
}

TEST(PlanarTextureMappingTest, ShortOrBrokenMeshesAreReportedNotRead) {
    std::vector<glm::vec2> positions, uvs;
    PlanarCircle(20, positions, uvs);
    PlanarTextureMapping mapping;
    EXPECT_FALSE(mapping.Estimate(positions, uvs));  // fewer than 51 vertices: uses what it has
    EXPECT_NEAR(mapping.Sx(), 0.2f, 1e-4f);
    PlanarTextureMapping empty;
    EXPECT_FALSE(empty.Estimate({}, {}));
    // A vertex straight above vertex 0 would need an infinite scale.
    std::vector<glm::vec2> vertical(51, glm::vec2(0.f, 1.f)), verticalUvs(51, glm::vec2(0.5f));
    vertical[0] = {0.f, 0.f};
    verticalUvs[0] = {0.f, 0.f};
    PlanarTextureMapping guarded;
    guarded.Estimate(vertical, verticalUvs);
    EXPECT_EQ(guarded.Sx(), 0.f);
}

}  // namespace
}  // namespace Game
