#include "engine/physics/FixtureBuilder2D.h"

#include <box2d/box2d.h>

#include <array>
#include <cmath>
#include <numbers>

#include "engine/geometry/ChainPathSanitizer.h"
#include "engine/physics/LoopSimplifier2D.h"

namespace engine {
namespace {

// Outlines are thinned to within the linear slop, the overlap the physics engine leaves between
// resting bodies anyway (half the chain's own collision skin).
constexpr float SIMPLIFY_TOLERANCE = b2_linearSlop;

bool finite(const glm::vec2& v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

// Mass of a convex polygon wound counter-clockwise, as the physics engine computes it but in
// double precision and without its assertion on a zero area.
void addPolygonMass(MassData2D& out, const std::array<glm::vec2, 4>& v, double density) {
    const glm::dvec2 ref(v[0]);
    double area = 0.0, inertia = 0.0;
    glm::dvec2 center(0.0);
    for (std::size_t i = 0; i < v.size(); ++i) {
        const glm::dvec2 e1 = glm::dvec2(v[i]) - ref;
        const glm::dvec2 e2 = glm::dvec2(v[(i + 1) % v.size()]) - ref;
        const double d = e1.x * e2.y - e1.y * e2.x;
        const double triangle = 0.5 * d;
        area += triangle;
        center += triangle * (e1 + e2) / 3.0;
        const double ix = e1.x * e1.x + e2.x * e1.x + e2.x * e2.x;
        const double iy = e1.y * e1.y + e2.y * e1.y + e2.y * e2.y;
        inertia += (0.25 / 3.0 * d) * (ix + iy);
    }
    if (!(area > 0.0)) return;
    center /= area;
    const double mass = density * area;
    const double atCentroid = density * inertia - mass * glm::dot(center, center);
    out.add(mass, center + ref, atCentroid > 0.0 ? atCentroid : 0.0);
}

}  // namespace

FixtureBuilder2D::FixtureBuilder2D(b2Body& body, const Affine2D& frame, const Material& material,
                                   std::uint64_t userId)
    : body_(body), frame_(frame), material_(material), userId_(userId) {
    if (!std::isfinite(material_.friction) || material_.friction < 0.f) material_.friction = 0.f;
    if (!std::isfinite(material_.bounciness) || material_.bounciness < 0.f) material_.bounciness = 0.f;
    if (!std::isfinite(material_.density) || material_.density < 0.f) material_.density = 0.f;
}

b2Fixture* FixtureBuilder2D::create(const void* shape) {
    b2FixtureDef def;
    def.shape = static_cast<const b2Shape*>(shape);
    def.friction = material_.friction;
    def.restitution = material_.bounciness;
    // Mass comes from MassData2D; a zero density keeps the physics engine from computing its own.
    def.density = 0.f;
    def.isSensor = material_.trigger;
    def.userData.pointer = static_cast<uintptr_t>(userId_);
    b2Fixture* fixture = body_.CreateFixture(&def);
    fixtures_.push_back(fixture);
    return fixture;
}

void FixtureBuilder2D::addCircle(const glm::vec2& center, float radius) {
    const glm::vec2 c = frame_.apply(center);
    float r = std::abs(radius) * frame_.radiusScale();
    if (!finite(c) || !std::isfinite(r)) return;
    b2CircleShape shape;
    shape.m_p.Set(c.x, c.y);
    shape.m_radius = r;
    create(&shape);
    if (!material_.trigger) {
        const double mass = material_.density * std::numbers::pi * double(r) * r;
        mass_.add(mass, glm::dvec2(c), 0.5 * mass * double(r) * r);
    }
}

void FixtureBuilder2D::addBox(const glm::vec2& center, const glm::vec2& size, float angleDegrees) {
    const float a = glm::radians(angleDegrees);
    const glm::vec2 ax = glm::vec2(std::cos(a), std::sin(a)) * (0.5f * std::abs(size.x));
    const glm::vec2 ay = glm::vec2(-std::sin(a), std::cos(a)) * (0.5f * std::abs(size.y));
    std::array<glm::vec2, 4> v = {frame_.apply(center - ax - ay), frame_.apply(center + ax - ay),
                                  frame_.apply(center + ax + ay), frame_.apply(center - ax + ay)};
    for (const glm::vec2& p : v)
        if (!finite(p)) return;
    if (ChainPathSanitizer::signedArea(v) < 0.0) std::swap(v[1], v[3]);
    // A box squashed flat or smaller than the physics engine's tolerance has no usable shape.
    const float slop = b2_linearSlop;
    for (std::size_t i = 0; i < v.size(); ++i) {
        const glm::vec2 e = v[(i + 1) % v.size()] - v[i];
        if (!(glm::dot(e, e) > slop * slop)) return;
    }
    if (!(ChainPathSanitizer::signedArea(v) > double(slop) * slop)) return;

    // Filled in directly: b2PolygonShape::Set asserts on input it cannot hull.
    b2PolygonShape shape;
    shape.m_count = 4;
    glm::vec2 centroid(0.f);
    for (std::size_t i = 0; i < v.size(); ++i) {
        const glm::vec2 e = glm::normalize(v[(i + 1) % v.size()] - v[i]);
        shape.m_vertices[i].Set(v[i].x, v[i].y);
        shape.m_normals[i].Set(e.y, -e.x);
        centroid += v[i] * 0.25f;
    }
    shape.m_centroid.Set(centroid.x, centroid.y);
    create(&shape);
    if (!material_.trigger) addPolygonMass(mass_, v, material_.density);
}

int FixtureBuilder2D::addLoops(const std::vector<std::vector<glm::vec2>>& paths) {
    std::vector<std::vector<glm::vec2>> mapped;
    mapped.reserve(paths.size());
    for (const auto& path : paths) {
        std::vector<glm::vec2> points;
        points.reserve(path.size());
        for (const glm::vec2& p : path) points.push_back(frame_.apply(p));
        mapped.push_back(std::move(points));
    }
    // Cleaned in the body's space, exactly as the physics engine will see the points.
    const auto loops = ChainPathSanitizer::sanitizeNested(mapped, b2_linearSlop);
    int made = 0;
    std::vector<b2Vec2> vertices;
    for (const auto& cleaned : loops) {
        // Dropping points can bring two kept ones together, so the thinned loop is cleaned again,
        // keeping the winding that nesting gave it.
        const auto winding = ChainPathSanitizer::signedArea(cleaned) > 0.0
                                 ? ChainPathSanitizer::Winding::CounterClockwise
                                 : ChainPathSanitizer::Winding::Clockwise;
        const auto loop = ChainPathSanitizer::sanitize(
            LoopSimplifier2D::simplify(cleaned, SIMPLIFY_TOLERANCE), winding, b2_linearSlop);
        if (!ChainPathSanitizer::isValidLoop(loop, b2_linearSlop)) continue;
        vertices.clear();
        for (const glm::vec2& p : loop) vertices.emplace_back(p.x, p.y);
        b2ChainShape shape;
        shape.CreateLoop(vertices.data(), static_cast<int32>(vertices.size()));
        create(&shape);
        ++made;
    }
    hasLoops_ = hasLoops_ || made > 0;
    return made;
}

}  // namespace engine
