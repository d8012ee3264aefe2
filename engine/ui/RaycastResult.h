#pragma once
#include <glm/glm.hpp>

namespace engine {

class Canvas;
class Graphic;
class Object;

// One graphic under a screen point. Valid for the call that produced it (hold a Ref to keep the object).
struct RaycastResult {
    Graphic* graphic = nullptr;
    Object* object = nullptr;
    Canvas* canvas = nullptr;
    glm::vec2 screenPosition{0.f};
    // Drawing position within its canvas: higher is drawn later, on top.
    int depth = 0;
};

}  // namespace engine
