#pragma once
#include <cstdint>

namespace engine {

// Frame timing. Game code reads scaled time (stops at time scale 0); menus and UI animations
// read the unscaled clock.
class Time {
  public:
    float deltaTime() const { return inFixedStep_ ? fixedDeltaTime_ : deltaTime_; }
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    double time() const { return inFixedStep_ ? fixedTime_ : time_; }
    double unscaledTime() const { return unscaledTime_; }
    // Real seconds since the engine started (independent of frames).
    double realtimeSinceStartup() const { return unscaledTime_; }
    float fixedDeltaTime() const { return fixedDeltaTime_; }
    double fixedTime() const { return fixedTime_; }
    float timeScale() const { return timeScale_; }
    std::int64_t frameCount() const { return frameCount_; }
    bool inFixedStep() const { return inFixedStep_; }
    // Longest frame the game simulates; longer hitches are clipped so physics does not explode.
    float maximumDeltaTime() const { return maximumDeltaTime_; }
    int maxCatchUpSteps() const { return maxCatchUpSteps_; }
    // Scaled time not yet simulated by a fixed step (less than one step, but for a dropped backlog).
    double fixedAccumulator() const { return fixedAccumulator_; }

    void setTimeScale(float scale) { timeScale_ = scale < 0.f ? 0.f : scale; }
    void setFixedDeltaTime(float dt) {
        if (dt > 0.f) fixedDeltaTime_ = dt;
    }
    void setMaximumDeltaTime(float dt) {
        if (dt > 0.f) maximumDeltaTime_ = dt;
    }
    void setMaxCatchUpSteps(int steps) {
        if (steps > 0) maxCatchUpSteps_ = steps;
    }

  private:
    friend class Engine;

    float deltaTime_ = 0.f;
    float unscaledDeltaTime_ = 0.f;
    double time_ = 0.0;
    double unscaledTime_ = 0.0;
    double fixedTime_ = 0.0;
    float fixedDeltaTime_ = 0.02f;
    float timeScale_ = 1.f;
    float maximumDeltaTime_ = 1.f / 3.f;
    int maxCatchUpSteps_ = 8;
    double fixedAccumulator_ = 0.0;
    std::int64_t frameCount_ = 0;
    bool inFixedStep_ = false;
};

}  // namespace engine
