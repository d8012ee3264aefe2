#pragma once
#include <glm/vec2.hpp>

namespace BrannicTools::TouchInput {

// One tracked finger, from its down (or first seen move) to its up.
struct FingerTouch {
    int id = 0;
    glm::vec2 current{0.f};
    glm::vec2 previous{0.f};
    glm::vec2 start{0.f};
    float holdDuration = 0.f;
    bool isOverUI = false;

    glm::vec2 delta() const { return current - previous; }
    glm::vec2 diff() const { return current - start; }
};

}  // namespace BrannicTools::TouchInput
