#pragma once

#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

// A timeline of tweens, intervals and callbacks played as one tween. The sequence owns the tweens put in
// it: from then on they follow its clock and ignore their own controls. A sequence loops as a whole,
// restarting (children rewound to their start) or yoyoing (children played backwards).
//
// The layout is fixed once the sequence starts; adding afterwards is a programmer error and is refused.
// Callbacks fire when the playhead crosses their time, in either direction.
class Sequence final : public Tween {
  public:
    Sequence();

    // After everything added so far.
    bool append(std::shared_ptr<Tween> tween);
    // At time 0, pushing everything else later by the tween's span.
    bool prepend(std::shared_ptr<Tween> tween);
    // At `time`, parallel to whatever already plays there.
    bool insert(float time, std::shared_ptr<Tween> tween);
    // At the same time as the last tween or callback added.
    bool join(std::shared_ptr<Tween> tween);
    void appendInterval(float seconds);
    void prependInterval(float seconds);
    void appendCallback(Callback callback);
    void insertCallback(float time, Callback callback);

    size_t size() const { return items_.size(); }

  protected:
    void captureStart() override;
    void applyLoop(int loop, float position, bool callbacks) override;
    void beginNextLoop() override;
    void rewind() override;

  private:
    struct Item {
        float start = 0.0f;
        std::shared_ptr<Tween> tween;  // null for a callback
        Callback callback;
    };

    bool layoutOpen() const;
    bool adoptable(const std::shared_ptr<Tween>& tween) const;
    void place(float start, std::shared_ptr<Tween> tween, Callback callback);
    void moveTimeline(float to, bool callbacks);
    // Moves the playhead without crossing a boundary; false when the sequence must stop.
    bool moveSegment(float to, bool callbacks, std::uint32_t epoch);
    void rewindChildren();

    std::vector<Item> items_;        // ordered by start time, then by when they were added
    std::vector<float> boundaries_;  // sorted times where items begin or end
    float length_ = 0.0f;
    float lastStart_ = 0.0f;
    float playhead_ = 0.0f;
    // Set at the start of each pass so that callbacks placed at time 0 fire on the way out.
    bool fresh_ = true;
};

}  // namespace engine
