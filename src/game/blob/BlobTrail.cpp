/*
 * Records the blob's position each frame while it is fast and draws the records as a tapering,
 * fading line. New points go in at the front and old ones leave at the back, so the deque stays in
 * time order.
 */
#include "game/blob/BlobTrail.h"

#include <glm/geometric.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/LineRenderer.h"

namespace Game {

void BlobTrail::SetLook(engine::Color color, float width) {
    _color = color;
    _width = width;
    Draw();
}

void BlobTrail::Awake() {
    _line = object().getComponent<engine::LineRenderer>();
    _body = object().getComponentInParent<engine::Rigidbody2D>();
}

void BlobTrail::OnEnable() {
    // A pooled blob comes back somewhere else: nothing of its last flight is left behind.
    _points.clear();
    Draw();
}

void BlobTrail::LateUpdate() {
    const double now = engine().time().time();
    while (!_points.empty() && now - _points.back().time > kSeconds) _points.pop_back();
    const engine::Rigidbody2D* body = _body.get();
    // Old points expire above whether or not the blob is fast, so a streak is gone about 0.12 s
    // after it slows down.
    if (body && glm::length(body->velocity()) >= kMinSpeed) _points.push_front({transform().position(), now});
    Draw();
}

void BlobTrail::Draw() {
    engine::LineRenderer* line = _line.get();
    // SetLook may come before Awake, when there is no line yet; the look is kept and drawn in
    // OnEnable.
    if (!line) return;
    std::vector<glm::vec3> positions;
    // One point is no streak.
    if (_points.size() >= 2)
        for (const Point& point : _points) positions.push_back(point.position);
    line->setPositions(std::move(positions));
    // The tail is 15% of the start: a width of 0.2 narrows to 0.03.
    line->setWidth(_width, _width * 0.15f);
    line->setColor(engine::Color(_color.r, _color.g, _color.b, 0.7f * _color.a),
                   engine::Color(_color.r, _color.g, _color.b, 0.f));
}

}  // namespace Game
