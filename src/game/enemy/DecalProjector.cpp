/*
 * Flattens the body's mesh into the decal's space, clips it to the square and gives the result to
 * the decal's own renderer. Refresh runs on each LateUpdate: it first moves the layer registration
 * to the current body, then stops if mesh revision and relative pose still match the last
 * projection. Enabling the decal or changing its surface discards that match, and disabling it
 * withdraws the layer.
 */
#include "game/enemy/DecalProjector.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/render/DecalClip.h"
#include "engine/render/MeshRenderer.h"
#include "game/enemy/EnemyMeshGenerator.h"

namespace Game {
namespace {

// The body turns under the crater every frame; rounding then moves the relative placement by far less
// than this, which is not worth projecting again.
constexpr float kPoseTolerance = 1e-4f;

}  // namespace

void DecalProjector::Awake() {
    if (!_renderer) _renderer = getComponent<engine::MeshRenderer>();
}

void DecalProjector::OnEnable() {
    _projected = false;
}

void DecalProjector::OnDisable() {
    ComposeOn(nullptr);
}

void DecalProjector::ComposeOn(engine::MeshRenderer* body) {
    if (_composedOn == body) return;
    if (_composedOn) _composedOn->removeComposedLayer(_renderer.get());
    _composedOn = body;
    if (body && _renderer) body->addComposedLayer(_renderer.get());
}

void DecalProjector::SetSurface(EnemyMeshGenerator* surface) {
    if (_surface.get() != surface) _projected = false;
    _surface = surface;
}

bool DecalProjector::Stale(const glm::mat4& bodyToDecal) const {
    // Reads _surface unchecked, so it may be called only once Refresh has found a body through
    // that surface.
    if (!_projected || _surface->MeshRevision() != _projectedRevision) return true;
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r)
            if (std::abs(bodyToDecal[c][r] - _projectedPose[c][r]) > kPoseTolerance) return true;
    return false;
}

void DecalProjector::Refresh() {
    if (!_renderer) return;
    engine::MeshRenderer* body = _surface ? _surface->Renderer() : nullptr;
    ComposeOn(body);
    if (!body) {
        // Without a body the old projection must not stay visible, and clearing the flag makes the
        // next body project whatever its revision.
        _renderer->mesh().clear();
        _projected = false;
        return;
    }
    // From body space through the world into decal space, so a body and decal that move together
    // leave this matrix the same.
    const glm::mat4 bodyToDecal = transform().worldToLocalMatrix() * body->transform().localToWorldMatrix();
    if (!Stale(bodyToDecal)) return;
    _projected = true;
    _projectedRevision = _surface->MeshRevision();
    // Stored only when projecting, not on skipped frames, so slow drift adds up against this pose
    // until it passes the tolerance.
    _projectedPose = bodyToDecal;

    // Only the triangles whose bounds reach the square go to the clipper: a crater covers a small part of
    // the body.
    const engine::Mesh& mesh = body->mesh();
    const float half = 0.5f * _size;
    _vertices.resize(mesh.vertices.size());
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        const glm::vec4 p = bodyToDecal * glm::vec4(mesh.vertices[i], 1.f);
        _vertices[i] = glm::vec3(p.x, p.y, 0.f);
    }
    _triangles.clear();
    const int count = static_cast<int>(_vertices.size());
    for (std::size_t t = 0; t + 2 < mesh.triangles.size(); t += 3) {
        const int i0 = mesh.triangles[t], i1 = mesh.triangles[t + 1], i2 = mesh.triangles[t + 2];
        if (std::min({i0, i1, i2}) < 0 || std::max({i0, i1, i2}) >= count) continue;
        const glm::vec3 &a = _vertices[static_cast<std::size_t>(i0)],
                        &b = _vertices[static_cast<std::size_t>(i1)],
                        &c = _vertices[static_cast<std::size_t>(i2)];
        // With a _size of 3, half is 1.5: a triangle spanning x 1.6 to 2 is dropped, one that
        // starts at 1.5 is kept.
        if (std::max({a.x, b.x, c.x}) < -half || std::min({a.x, b.x, c.x}) > half) continue;
        if (std::max({a.y, b.y, c.y}) < -half || std::min({a.y, b.y, c.y}) > half) continue;
        _triangles.insert(_triangles.end(), {i0, i1, i2});
    }
    _renderer->setMesh(
        engine::DecalClip::clip(_vertices, _triangles, engine::DecalSquare{{0.f, 0.f}, _size, 0.f}));
}

}  // namespace Game
