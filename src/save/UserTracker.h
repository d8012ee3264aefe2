#pragma once

#include <chrono>

#include "core/Singleton.h"
#include "engine/core/Event.h"

namespace BrannicTools::Core::Save {

// Follows whether the player is in the game (focus, backgrounding, quitting), for session lengths, and
// saves the user save when they leave: the date it keeps is when they last played.
class UserTracker : public Core::Singleton<UserTracker> {
  public:
    using Clock = std::chrono::system_clock;

    UserTracker() = default;
    explicit UserTracker(bool autoSaveWhenAppLoseFocus)
        : _autoSaveWhenAppLoseFocus(autoSaveWhenAppLoseFocus) {}

    // Stamps the last-played date and writes the user save.
    void Save();

    bool AutoSaveWhenAppLoseFocus() const { return _autoSaveWhenAppLoseFocus; }
    bool IsUserActive() const { return _isUserActive; }
    Clock::time_point SessionStartDate() const { return _sessionStartDate; }
    // Seconds.
    double SessionDuration() const;
    double ActivityDuration() const;
    double InactivityDuration() const;

    engine::Event<> OnPlayerQuitApp;
    engine::Event<bool> OnUserActivityChange;

    void Awake() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

  private:
    void SetActive(bool active);

    bool _autoSaveWhenAppLoseFocus = false;
    bool _isUserActive = false;
    Clock::time_point _sessionStartDate;
    Clock::time_point _lastActiveDate;
    Clock::time_point _lastInactiveDate;
};

}  // namespace BrannicTools::Core::Save
