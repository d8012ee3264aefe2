#pragma once
#include <deque>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Color.h"

namespace engine {
class LineRenderer;
class Rigidbody2D;
}  // namespace engine

namespace Game {

// A short streak behind a fast blob, in its family's colour, so that a throw (a few frames from the thrower
// to the enemy) reads as a flight rather than a jump. It follows the blob's object only; it never touches
// the body, so physics is the same with or without it. Points older than kSeconds fade out, and a blob
// slower than kMinSpeed leaves none, so the streak shrinks away as the blob settles.
class BlobTrail : public engine::Cloneable<BlobTrail> {
  public:
    static constexpr float kSeconds = 0.12f;
    static constexpr float kMinSpeed = 8.f;

    BlobTrail() = default;
    // A copy keeps its look, not the points of the blob it followed.
    BlobTrail(const BlobTrail& other) : Cloneable(other), _color(other._color), _width(other._width) {}

    // The streak starts at `width` (world units) and this colour at the blob, and ends thin and clear.
    void SetLook(engine::Color color, float width);
    const engine::Color& Color() const { return _color; }

    // Points of the streak, the blob's end first.
    int PointCount() const { return static_cast<int>(_points.size()); }

    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;

  private:
    struct Point {
        glm::vec3 position;
        double time;
    };
    void Draw();

    engine::Color _color = engine::Color::white();
    float _width = 0.2f;
    std::deque<Point> _points;
    engine::Ref<engine::LineRenderer> _line;
    engine::Ref<engine::Rigidbody2D> _body;
};

}  // namespace Game
