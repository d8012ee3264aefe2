#pragma once
#include <glm/vec2.hpp>

namespace BrannicTools::TouchInput {

// The manager's single swipe record, restarted by every down and ended by every up.
class SwipeInfo {
  public:
    enum class Direction { UP = 0, RIGHT = 1, DOWN = 2, LEFT = 3 };

    int id = 0;
    glm::vec2 start{0.f};
    glm::vec2 end{0.f};
    float angle = 0.f;
    float length = 0.f;
    Direction direction = Direction::UP;
    bool started = false;
    bool ended = false;
    bool cancelled = false;

    void Start(int fingerId, glm::vec2 position);
    void End(glm::vec2 position);
    void Cancel();
    // Degrees clockwise from straight up: 0 up, 90 right, 180 down, 270 left.
    float Angle() const;
    float Length() const;
};

}  // namespace BrannicTools::TouchInput
