/*
 * Appends states, parameters and transitions to plain vectors. Nothing is validated here:
 * duplicate names, and transitions naming states that don't exist yet, are stored as given.
 */
#include "engine/ui/AnimatorController.h"

namespace engine {

AnimatorController::State& AnimatorController::addState(std::string name,
                                                        std::shared_ptr<const AnimationClip> clip,
                                                        float speed) {
    // Has to run before name is moved from on the next line. A default already set through
    // setDefaultState is kept.
    if (states_.empty() && defaultState_.empty()) defaultState_ = name;
    states_.push_back({std::move(name), std::move(clip), speed});
    // The reference points into the vector, so a later addState that reallocates leaves it
    // dangling.
    return states_.back();
}

void AnimatorController::addParameter(std::string name, AnimatorParameterType type, float defaultValue) {
    parameters_.push_back({std::move(name), type, defaultValue});
}

AnimatorController::Transition& AnimatorController::addTransition(std::string from, std::string to,
                                                                  std::vector<Condition> conditions,
                                                                  bool hasExitTime, float exitTime) {
    transitions_.push_back({std::move(from), std::move(to), std::move(conditions), hasExitTime, exitTime});
    return transitions_.back();
}

int AnimatorController::stateIndex(std::string_view name) const {
    // Scans in insertion order, so of two states sharing a name the first added wins.
    for (int i = 0; i < static_cast<int>(states_.size()); ++i)
        if (states_[static_cast<std::size_t>(i)].name == name) return i;
    return -1;
}

}  // namespace engine
