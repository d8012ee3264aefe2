#pragma once

namespace engine {

// Run-wide settings a phone application sets on its platform: the frame rate it aims for and whether the
// screen may go to sleep. The window loop reads the target to pace itself; the sleep mode is applied to
// the display at once where there is one.
class ApplicationSettings {
  public:
    // The platform's sleep timeout values: never dim, or follow the user's system setting.
    static constexpr int NEVER_SLEEP = -1;
    static constexpr int SYSTEM_SETTING = -2;

    // -1 until someone asks: the loop then runs as fast as the display allows.
    int targetFrameRate() const { return _targetFrameRate; }
    void setTargetFrameRate(int framesPerSecond) {
        _targetFrameRate = framesPerSecond > 0 ? framesPerSecond : -1;
    }

    int sleepTimeout() const { return _sleepTimeout; }
    // Only the two platform values (or a positive number of seconds, which a desktop treats as "may
    // sleep") are meaningful; with a display up it disables or re-enables the screen saver.
    void setSleepTimeout(int timeout);

  private:
    int _targetFrameRate = -1;
    int _sleepTimeout = SYSTEM_SETTING;
};

}  // namespace engine
