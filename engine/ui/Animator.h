#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/AnimatorController.h"

namespace engine {

// Plays an AnimatorController on its object: one current state at a time, its clip sampled every frame,
// parameters set by code, and at most one transition taken per update (from-any-state transitions first, then
// the current state's, in the order authored). Taking a transition consumes the triggers its conditions used
// and starts the new state at time 0 at once. Normalized time counts loops (1.5 is half way through the
// second pass); stateFinished is raised the first time a state reaches 1.
class Animator : public Cloneable<Animator> {
  public:
    enum class UpdateMode { Normal = 0, UnscaledTime = 1 };

    Animator() = default;
    // Copies share the controller and start again from its default state.
    Animator(const Animator& other);

    const std::shared_ptr<const AnimatorController>& controller() const { return controller_; }
    void setController(std::shared_ptr<const AnimatorController> controller);
    UpdateMode updateMode() const { return updateMode_; }
    void setUpdateMode(UpdateMode mode) { updateMode_ = mode; }
    float speed() const { return speed_; }
    void setSpeed(float speed) { speed_ = speed; }

    // Setting a parameter the controller does not have is logged and ignored.
    void setFloat(std::string_view name, float value);
    void setInteger(std::string_view name, int value);
    void setBool(std::string_view name, bool value);
    void setTrigger(std::string_view name);
    void resetTrigger(std::string_view name);
    float getFloat(std::string_view name) const;
    int getInteger(std::string_view name) const;
    bool getBool(std::string_view name) const;
    bool hasParameter(std::string_view name) const;

    // Jumps to a state (false, logged, when there is none).
    bool play(std::string_view state, float normalizedTime = 0.f);
    const std::string& currentStateName() const;
    bool isInState(std::string_view state) const { return currentStateName() == state; }
    float currentStateNormalizedTime() const;
    float currentStateLength() const;

    // Advances by dt seconds: time, clip events, transitions, then the pose.
    void update(float dt);

    Event<const std::string&> stateEntered;
    Event<const std::string&> stateFinished;
    // Clip events, by name.
    Event<const std::string&> animationEvent;

    void OnEnable() override;
    void Update() override;

  private:
    struct Value {
        std::string name;
        AnimatorParameterType type;
        float value;
    };
    void resetTo(std::shared_ptr<const AnimatorController> controller);
    Value* find(std::string_view name, AnimatorParameterType type);
    const Value* find(std::string_view name) const;
    void enter(int state, float normalizedTime);
    bool conditionsHold(const AnimatorController::Transition& transition) const;
    bool tryTransitions();
    void fireEvents(float from, float to);
    void sample();

    std::shared_ptr<const AnimatorController> controller_;
    UpdateMode updateMode_ = UpdateMode::Normal;
    float speed_ = 1.f;
    std::vector<Value> values_;
    int state_ = -1;
    float time_ = 0.f;
    bool finished_ = false;
};

}  // namespace engine
