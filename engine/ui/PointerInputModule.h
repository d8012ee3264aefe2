#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/input/Touch.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RaycastResult.h"

namespace engine {

class EventSystem;

// The standard pointer and touch input module of an EventSystem: it feeds the system the mouse and the
// fingers. It sits on the EventSystem's own object. Each frame it hit-tests every finger of the touch list
// and sends: enter/exit as the finger crosses elements (a finger enters at its press and leaves at its
// release), down at the press to the handler under it, up at the release to the handler that was pressed,
// click when the release is over that same handler, and begin-drag / drag / end-drag (and drop) once the
// finger has travelled the drag threshold.
class PointerInputModule : public Cloneable<PointerInputModule> {
  public:
    // Two presses on the same handler closer than this make a double click (clickCount 2).
    static constexpr double MULTI_CLICK_SECONDS = 0.3;

    PointerInputModule() = default;
    // Copies keep no pointer state: a clone starts with no finger down.
    PointerInputModule(const PointerInputModule& other) : Cloneable<PointerInputModule>(other) {}

    void process(EventSystem& system);

    // What this frame's processing found for the finger: whether it was over a raycast target. Nothing when
    // the finger was not processed this frame.
    std::optional<bool> overUiThisFrame(int pointerId) const;
    // The tracked state of a finger, null when it was never seen.
    const PointerEventData* pointerData(int pointerId) const;

  private:
    struct Pointer {
        PointerEventData data;
        std::int64_t frame = -1;
        bool overUi = false;
        bool down = false;
    };

    void press(Pointer& p);
    void move(Pointer& p, float threshold);
    void release(Pointer& p, bool clicked);
    void updateHover(PointerEventData& data, Object* newEnter);

    std::map<int, Pointer> pointers_;
    std::vector<RaycastResult> hits_;
};

}  // namespace engine
