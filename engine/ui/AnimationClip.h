#pragma once
#include <string>
#include <vector>

#include "engine/tween/AnimationCurve.h"

namespace engine {

class Object;

// What a clip curve drives on its target object.
enum class AnimatedProperty {
    AnchoredPositionX,
    AnchoredPositionY,
    SizeDeltaX,
    SizeDeltaY,
    LocalPositionX,
    LocalPositionY,
    LocalPositionZ,
    LocalScaleX,
    LocalScaleY,
    LocalScaleZ,
    // All three scale components at once.
    LocalScale,
    // Degrees about the screen axis.
    LocalRotationZ,
    ColorR,
    ColorG,
    ColorB,
    ColorA,
    CanvasGroupAlpha,
    ImageFillAmount,
    // The object is active while the value is at least 0.5.
    Active
};

// Keyframed animation of UI objects: curves bound to properties of the clip's root object or of descendants
// named by path ("Panel/Icon"), and named events at times. Targets that are missing are skipped, so a clip
// written for one layout never breaks another.
class AnimationClip {
  public:
    struct Binding {
        std::string path;
        AnimatedProperty property;
        AnimationCurve curve;
    };
    struct EventKey {
        float time;
        std::string name;
    };

    explicit AnimationClip(std::string name, bool loop = false) : name_(std::move(name)), loop_(loop) {}

    const std::string& name() const { return name_; }
    bool loop() const { return loop_; }
    void setLoop(bool loop) { loop_ = loop; }
    // The set length, or else the time of the last key of any curve or event.
    float length() const;
    void setLength(float seconds) { length_ = seconds; }

    void addCurve(std::string path, AnimatedProperty property, AnimationCurve curve);
    void addEvent(float time, std::string name);
    const std::vector<Binding>& bindings() const { return bindings_; }
    const std::vector<EventKey>& events() const { return events_; }

    // Applies the clip at a time in seconds (wrapped when looping, held at the ends otherwise).
    void sample(Object& root, float time) const;
    // The clip's own time for a running time (wrapped or clamped).
    float localTime(float time) const;

    static void apply(Object& target, AnimatedProperty property, float value);

  private:
    std::string name_;
    bool loop_;
    float length_ = 0.f;
    std::vector<Binding> bindings_;
    std::vector<EventKey> events_;
};

}  // namespace engine
