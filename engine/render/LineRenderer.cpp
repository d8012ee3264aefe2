/*
 * Turns a list of points into world-space triangles facing the camera, rebuilt on each draw.
 * worldPositions() supplies the points to both paths: dots() spaces quads along them, while
 * renderSolid() joins them into one mitred strip. Width and colour are interpolated by the
 * distance travelled as a fraction of length(). Both paths refill the shared buffers world_ and
 * indices_, so their contents last only until the next draw.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/CameraView.h"
#include "engine/render/RenderContext.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"

namespace engine {

void LineRenderer::setPositionCount(int count) {
    // A negative count empties the line; points kept by the resize hold their values and new ones
    // start at zero.
    positions_.resize(static_cast<std::size_t>(std::max(count, 0)), glm::vec3(0.f));
}

void LineRenderer::setPosition(int index, const glm::vec3& position) {
    assert(index >= 0 && index < positionCount() && "line point index out of range");
    if (index >= 0 && index < positionCount()) positions_[static_cast<std::size_t>(index)] = position;
}

glm::vec3 LineRenderer::getPosition(int index) const {
    assert(index >= 0 && index < positionCount() && "line point index out of range");
    return index >= 0 && index < positionCount() ? positions_[static_cast<std::size_t>(index)]
                                                 : glm::vec3(0.f);
}

std::vector<glm::vec3> LineRenderer::worldPositions() const {
    if (useWorldSpace_) return positions_;
    std::vector<glm::vec3> out;
    out.reserve(positions_.size());
    const glm::mat4 m = transform().localToWorldMatrix();
    for (const auto& p : positions_) out.emplace_back(m * glm::vec4(p, 1.f));
    return out;
}

float LineRenderer::length() const {
    const std::vector<glm::vec3> points = worldPositions();
    float total = 0.f;
    for (std::size_t i = 1; i < points.size(); ++i) total += glm::distance(points[i - 1], points[i]);
    return total;
}

std::vector<LineRenderer::Dot> LineRenderer::dots() const {
    std::vector<Dot> out;
    const std::vector<glm::vec3> points = worldPositions();
    // Written as a negated comparison so that a NaN spacing also yields no dots.
    if (points.empty() || !(dotSpacing_ > 0.f)) return out;
    out.push_back({points.front(), 0.f});
    float travelled = 0.f;  // length of the segments already passed
    int placed = 1;
    // Each dot's distance is computed, not summed, so long dotted lines do not drift.
    float next = dotSpacing_;
    // With points at x = 0 and 1 and a spacing of 0.4, dots land at 0, 0.4 and 0.8; the next, 1.2,
    // lies past the end.
    for (std::size_t i = 1; i < points.size() && static_cast<int>(out.size()) < MAX_DOTS; ++i) {
        const float segment = glm::distance(points[i - 1], points[i]);
        if (!std::isfinite(segment)) break;
        // A small tolerance keeps a dot that lands on the end of the line despite rounding.
        while (next <= travelled + segment + 1e-5f && static_cast<int>(out.size()) < MAX_DOTS) {
            // The clamp undoes the tolerance above, so a dot does not pass the segment's end; a
            // zero-length segment would otherwise divide by zero.
            const float t = segment > 0.f ? std::clamp((next - travelled) / segment, 0.f, 1.f) : 0.f;
            out.push_back({points[i - 1] + (points[i] - points[i - 1]) * t, next});
            next = dotSpacing_ * static_cast<float>(++placed);
        }
        travelled += segment;
    }
    return out;
}

void LineRenderer::render(RenderContext& context, const CameraView& view) {
    // One point is enough for a dot, but renderSolid() needs two, since it reads sides[n - 2].
    if (positions_.size() < (dotted() ? 1u : 2u)) return;
    if (dotted())
        renderDots(context, view);
    else
        renderSolid(context, view, worldPositions());
}

void LineRenderer::renderDots(RenderContext& context, const CameraView& view) {
    const std::vector<Dot> spots = dots();
    // The floor keeps the division below defined for a single point, which then gets t = 0.
    const float total = std::max(length(), 1e-6f);
    const glm::vec3 right = view.right(), up = view.up();
    world_.clear();
    indices_.clear();
    float biggest = 0.f, nearest = view.farClip;
    for (const Dot& d : spots) {
        const float t = d.distance / total;
        const float r = (startWidth_ + (endWidth_ - startWidth_) * t) * 0.5f;
        const Color c = Color::lerp(startColor_, endColor_, t);
        const int base = static_cast<int>(world_.size());
        world_.push_back({d.position - right * r - up * r, c, {0.f, 0.f}});
        world_.push_back({d.position + right * r - up * r, c, {1.f, 0.f}});
        world_.push_back({d.position + right * r + up * r, c, {1.f, 1.f}});
        world_.push_back({d.position - right * r + up * r, c, {0.f, 1.f}});
        indices_.insert(indices_.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
        biggest = std::max(biggest, r * 2.f);
        nearest = std::min(nearest, std::max(view.toCamera(d.position).z, view.nearClip));
    }
    std::shared_ptr<Texture> texture;
    if (context.textures()) {
        // One texture serves all the dots, so it is sized for the widest at the nearest depth,
        // even when those are different dots; the cap keeps the conversion to int in range.
        const int pixels = static_cast<int>(std::min(biggest * view.pixelsPerUnit(nearest), 1e5f));
        texture = textureName_.empty() ? context.textures()->circle(pixels)
                                       : context.textures()->get(textureName_, pixels);
    }
    context.drawWorldTriangles(view, texture.get(), world_, indices_);
}

void LineRenderer::renderSolid(RenderContext& context, const CameraView& view,
                               const std::vector<glm::vec3>& points) {
    const glm::vec3 forward = view.forward();
    const std::size_t n = points.size();
    // Side vector of each segment, perpendicular to it and to the view direction.
    std::vector<glm::vec3> sides(n - 1, glm::vec3(0.f));
    for (std::size_t i = 0; i + 1 < n; ++i) {
        const glm::vec3 s = glm::cross(points[i + 1] - points[i], forward);
        const float len = glm::length(s);
        // Repeated points and segments along the view direction have no usable side and keep the
        // zero vector.
        if (len > 1e-9f) sides[i] = s / len;
    }
    const float total = std::max(length(), 1e-6f);
    world_.clear();
    indices_.clear();
    float travelled = 0.f;
    for (std::size_t i = 0; i < n; ++i) {
        if (i > 0) travelled += glm::distance(points[i - 1], points[i]);
        const glm::vec3 a = i > 0 ? sides[i - 1] : sides[0];
        const glm::vec3 b = i + 1 < n ? sides[i] : sides[n - 2];
        glm::vec3 side = a + b;
        const float len = glm::length(side);
        // A line doubling back makes a + b cancel; one segment's side is then used alone.
        side = len > 1e-6f ? side / len : (glm::length(a) > 0.f ? a : b);
        // Mitre: widen the join so both segments keep their width, up to twice at sharp turns.
        const float cosHalf = std::max(glm::dot(side, glm::length(a) > 0.f ? a : b), 0.5f);
        const float t = travelled / total;
        // For a right-angle turn seen face on, cosHalf is about 0.707, so a width of 1 gives a
        // half width of 0.707 instead of 0.5. The floor of 0.5 also avoids dividing by zero when
        // both sides are zero.
        const float halfWidth = (startWidth_ + (endWidth_ - startWidth_) * t) * 0.5f / cosHalf;
        const Color c = Color::lerp(startColor_, endColor_, t);
        world_.push_back({points[i] + side * halfWidth, c, {t, 1.f}});
        world_.push_back({points[i] - side * halfWidth, c, {t, 0.f}});
        if (i > 0) {
            // Each point added two vertices, so the previous pair is base and base + 1 and the
            // current pair base + 2 and base + 3; for i = 1 the triangles are 0, 2, 3 and 0, 3, 1.
            const int base = static_cast<int>(2 * (i - 1));
            indices_.insert(indices_.end(), {base, base + 2, base + 3, base, base + 3, base + 1});
        }
    }
    std::shared_ptr<Texture> texture;
    if (!textureName_.empty() && context.textures()) texture = context.textures()->get(textureName_, 64);
    context.drawWorldTriangles(view, texture.get(), world_, indices_);
}

}  // namespace engine
