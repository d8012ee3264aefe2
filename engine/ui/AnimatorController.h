#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/AnimationClip.h"

namespace engine {

enum class AnimatorParameterType { Float = 0, Int = 1, Bool = 2, Trigger = 3 };

// The authored shape of an animation state machine: named states playing clips, parameters, and the
// transitions between states (from one state, or from any state) on conditions over the parameters and/or the
// current state's normalized time. Shared read-only by every animator that uses it.
class AnimatorController {
  public:
    struct Parameter {
        std::string name;
        AnimatorParameterType type = AnimatorParameterType::Float;
        float defaultValue = 0.f;  // floats and ints; bools are true when not zero
    };
    struct Condition {
        enum class Mode { If, IfNot, Greater, Less, Equals, NotEqual };
        Mode mode = Mode::If;
        std::string parameter;
        float threshold = 0.f;
    };
    struct Transition {
        std::string from;  // empty: from any state
        std::string to;
        std::vector<Condition> conditions;
        // When set, also waits until the state's normalized time reaches exitTime.
        bool hasExitTime = false;
        float exitTime = 1.f;
    };
    struct State {
        std::string name;
        std::shared_ptr<const AnimationClip> clip;
        float speed = 1.f;
    };

    // The first state added is the default state.
    State& addState(std::string name, std::shared_ptr<const AnimationClip> clip, float speed = 1.f);
    void addParameter(std::string name, AnimatorParameterType type, float defaultValue = 0.f);
    Transition& addTransition(std::string from, std::string to, std::vector<Condition> conditions = {},
                              bool hasExitTime = false, float exitTime = 1.f);

    const std::vector<State>& states() const { return states_; }
    const std::vector<Parameter>& parameters() const { return parameters_; }
    const std::vector<Transition>& transitions() const { return transitions_; }
    const std::string& defaultState() const { return defaultState_; }
    void setDefaultState(std::string name) { defaultState_ = std::move(name); }
    // Index of a state by name, -1 when there is none.
    int stateIndex(std::string_view name) const;

  private:
    std::vector<State> states_;
    std::vector<Parameter> parameters_;
    std::vector<Transition> transitions_;
    std::string defaultState_;
};

}  // namespace engine
