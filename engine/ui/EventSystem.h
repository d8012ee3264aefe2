#pragma once
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RaycastResult.h"

namespace engine {

class PointerInputModule;
class TouchInput;

// Routes pointer input to the UI. One is current at a time: the first one enabled, until it is disabled (then
// the next one that updates). Each frame, before other components update, it has the input module on its
// object turn the touch list into pointer events; and it answers the touch input's question whether a finger
// is over the UI, so gesture code can ignore touches meant for buttons.
class EventSystem : public Cloneable<EventSystem> {
  public:
    // Pixels a pointer must travel from its press before a drag begins (at the baseline density of 160 dpi;
    // scaled with the screen's density).
    static constexpr int DEFAULT_DRAG_THRESHOLD = 10;

    EventSystem() = default;
    EventSystem(const EventSystem& other);

    static EventSystem* current() { return _current.get(); }

    PointerInputModule* inputModule() const;

    int pixelDragThreshold() const { return dragThreshold_; }
    void setPixelDragThreshold(int pixels) { dragThreshold_ = pixels < 0 ? 0 : pixels; }
    // The threshold in screen pixels for the current screen density.
    float scaledDragThreshold() const;

    // Every raycast target under a screen point (pixels, origin bottom left), topmost first.
    void raycastAll(const glm::vec2& screenPoint, std::vector<RaycastResult>& out);
    // Whether the finger is over a raycast target of a visible canvas (an element that takes pointer input).
    bool isPointerOverGameObject(int pointerId);

    // Before the game's components, so UI handlers run before gameplay reads the same touches.
    int executionOrder() const override { return -1000; }
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    void installOverUiQuery();
    void removeOverUiQuery();

    static inline Ref<EventSystem> _current;
    int dragThreshold_ = DEFAULT_DRAG_THRESHOLD;
    TouchInput* queryInstalledOn_ = nullptr;
    std::vector<RaycastResult> hits_;
};

}  // namespace engine
