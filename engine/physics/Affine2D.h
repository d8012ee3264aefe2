#pragma once
#include <algorithm>
#include <glm/glm.hpp>

namespace engine {

// A 2D affine map (linear part and translation): where a collider's own points land in the
// space of the body that carries it, scale and child offsets included. Kept separate from the
// transform's 4x4 matrices so that the comparison that decides whether a shape must be rebuilt
// is exact and does not pick up rounding from the body's own world rotation.
struct Affine2D {
    glm::mat2 linear{1.f};
    glm::vec2 translation{0.f};

    glm::vec2 apply(const glm::vec2& p) const { return linear * p + translation; }
    // How much a round shape grows: the larger axis scale, so circles stay round under uneven scale.
    float radiusScale() const { return std::max(glm::length(linear[0]), glm::length(linear[1])); }
    float determinant() const { return glm::determinant(linear); }

    Affine2D operator*(const Affine2D& inner) const {
        return {linear * inner.linear, linear * inner.translation + translation};
    }
    bool operator==(const Affine2D& other) const {
        return linear == other.linear && translation == other.translation;
    }

    static Affine2D scale(const glm::vec2& s) { return {glm::mat2(s.x, 0.f, 0.f, s.y), glm::vec2(0.f)}; }
    // The x/y part of a 3D transform matrix (depth and tilt are dropped: physics is flat).
    static Affine2D fromMatrix(const glm::mat4& m) {
        return {glm::mat2(m[0][0], m[0][1], m[1][0], m[1][1]), glm::vec2(m[3][0], m[3][1])};
    }
};

}  // namespace engine
