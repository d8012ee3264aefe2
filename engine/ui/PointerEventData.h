#pragma once
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/ui/RaycastResult.h"

namespace engine {

// The state of one pointer (a finger; finger 0 is the mouse) as the event system tracks it between frames,
// handed to every pointer handler. Positions are screen pixels, origin bottom left.
struct PointerEventData {
    int pointerId = 0;
    glm::vec2 position{0.f};
    glm::vec2 delta{0.f};
    glm::vec2 pressPosition{0.f};
    // The topmost raycast hit under the pointer this frame (object null when none).
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    // The object the pointer is over (the hit's object) and every object it has entered.
    Ref<Object> pointerEnter;
    std::vector<Ref<Object>> hovered;
    // The handler that received the press (and will get the click), and the object actually pressed.
    Ref<Object> pointerPress;
    Ref<Object> rawPointerPress;
    Ref<Object> pointerDrag;
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;
    int clickCount = 0;
    double clickTime = -1.0;
    // Set by a handler to stop the event going further where that applies.
    bool used = false;
};

}  // namespace engine
