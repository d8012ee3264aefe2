#pragma once
#include <glm/glm.hpp>

namespace engine {

// Mass properties accumulated in double precision in a body's space. The physics engine's own
// mass computation asserts on zero-area polygons and on rotational inertia that rounds to zero
// (a small shape far from the body origin), so the engine computes mass itself.
struct MassData2D {
    double mass = 0.0;
    glm::dvec2 moment{0.0};        // sum of mass * centroid
    double inertiaAtOrigin = 0.0;  // about the body origin

    void add(double m, const glm::dvec2& centroid, double inertiaAtCentroid) {
        mass += m;
        moment += m * centroid;
        inertiaAtOrigin += inertiaAtCentroid + m * glm::dot(centroid, centroid);
    }
    void add(const MassData2D& other) {
        mass += other.mass;
        moment += other.moment;
        inertiaAtOrigin += other.inertiaAtOrigin;
    }
    glm::dvec2 center() const { return mass > 0.0 ? moment / mass : glm::dvec2(0.0); }
    double inertiaAtCenter() const {
        const glm::dvec2 c = center();
        const double i = inertiaAtOrigin - mass * glm::dot(c, c);
        return i > 0.0 ? i : 0.0;
    }
};

}  // namespace engine
