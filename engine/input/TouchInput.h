#pragma once
#include <deque>
#include <functional>
#include <map>
#include <vector>

#include "engine/input/Touch.h"

union SDL_Event;

namespace engine {

// The platform's per-frame touch list. Raw pointer events (SDL mouse and touch, or scripted
// injections) are queued as they arrive and turned into one phase per finger per frame, so a
// press and release inside one frame still show as Began, then Ended on the next frame.
class TouchInput {
  public:
    // Window size in points and drawable size in pixels, for converting mouse coordinates.
    void setScreen(int pixelWidth, int pixelHeight, int windowWidth, int windowHeight);
    int pixelWidth() const { return pixelWidth_; }
    int pixelHeight() const { return pixelHeight_; }

    // Feeds one SDL event; returns true if it was a pointer event this class consumed.
    // Synthetic mouse-from-touch and touch-from-mouse events are dropped so nothing counts twice.
    bool handleEvent(const SDL_Event& event);

    // What a recorder sees of each pointer event as it is queued, from the platform or injected. It may move
    // the position (to what its recording will replay) or drop the event (return false), so that the run it
    // records is the run its recording replays. Null: every event is queued as it came.
    enum class PointerAction { Down, Move, Up, Cancel };
    using EventFilter = std::function<bool(int finger, PointerAction action, glm::vec2& position)>;
    void setEventFilter(EventFilter filter) { filter_ = std::move(filter); }

    // Direct injection (scripted input, tests). Positions in pixels, origin bottom left.
    void injectDown(int finger, glm::vec2 position);
    void injectMove(int finger, glm::vec2 position);
    void injectUp(int finger, glm::vec2 position);
    void injectCancel(int finger);

    // Builds this frame's touch list from the queued events. Called once at frame start.
    void beginFrame();

    const std::vector<Touch>& touches() const { return touches_; }
    int touchCount() const { return static_cast<int>(touches_.size()); }
    const Touch* touch(int fingerId) const;

    // Asked by gesture code: is this finger over an interactive UI element? The UI event
    // system installs the answer; without one nothing is over UI.
    // An overlay drawn over the game (the debug console) can claim fingers: one that goes down where the
    // query says yes is left out of touches() until it lifts and reported in capturedTouches() instead, so
    // the game never plays what was meant for the overlay. Without a query nothing is claimed.
    using CaptureQuery = std::function<bool(glm::vec2 position)>;
    void setCaptureQuery(CaptureQuery query) { capture_ = std::move(query); }
    const std::vector<Touch>& capturedTouches() const { return captured_; }

    using OverUiQuery = std::function<bool(int fingerId)>;
    void setOverUiQuery(OverUiQuery query) { overUi_ = std::move(query); }
    bool isOverInteractiveUi(int fingerId) const { return overUi_ && overUi_(fingerId); }

  private:
    using Raw = PointerAction;
    struct RawEvent {
        Raw kind;
        glm::vec2 position;
    };
    struct Finger {
        glm::vec2 position{0.f};
        glm::vec2 lastPosition{0.f};
        bool down = false;
        bool began = false;
        Raw ended = Raw::Move;  // Up or Cancel when released this frame
        bool endedLastFrame = false;
        bool captured = false;
    };
    void queue(int finger, Raw kind, glm::vec2 position);
    glm::vec2 fromWindow(float x, float y) const;
    glm::vec2 fromNormalized(float x, float y) const;

    std::map<int, std::deque<RawEvent>> queued_;
    std::map<int, Finger> fingers_;
    std::map<long long, int> touchFingerIds_;
    std::vector<Touch> touches_;
    std::vector<Touch> captured_;
    CaptureQuery capture_;
    OverUiQuery overUi_;
    EventFilter filter_;
    int pixelWidth_ = 540, pixelHeight_ = 960, windowWidth_ = 540, windowHeight_ = 960;
};

}  // namespace engine
