/*
 * Turns focus, pause and quit callbacks into an active flag, timestamps and events, and writes the
 * user save on leaving if auto-save is on. Focus and pause both go through SetActive, which stamps
 * the date that the matching duration is measured from.
 */
#include "save/UserTracker.h"

#include "save/SaveMaster.h"
#include "save/UserSave.h"

namespace BrannicTools::Core::Save {
namespace {

// Measured on the system clock, so changing the device's time changes the result, which can even
// be negative.
double SecondsSince(UserTracker::Clock::time_point from) {
    return std::chrono::duration<double>(UserTracker::Clock::now() - from).count();
}

}  // namespace

// The active flag is not touched here: until a focus or pause callback sets it, InactivityDuration
// counts from this moment.
void UserTracker::Awake() {
    Singleton<UserTracker>::Awake();
    const Clock::time_point now = Clock::now();
    _sessionStartDate = now;
    _lastActiveDate = now;
    _lastInactiveDate = now;
}

void UserTracker::Save() {
    UserSave* save = SaveMaster::GetSave<UserSave>();
    if (!save) return;
    save->LastTimePlayed.Set(Clock::now());
    static_cast<void>(save->Save());
}

double UserTracker::SessionDuration() const {
    return SecondsSince(_sessionStartDate);
}
double UserTracker::ActivityDuration() const {
    return _isUserActive ? SecondsSince(_lastActiveDate) : 0.0;
}
double UserTracker::InactivityDuration() const {
    return _isUserActive ? 0.0 : SecondsSince(_lastInactiveDate);
}

void UserTracker::OnApplicationFocus(bool focused) {
    SetActive(focused);
    // On a desktop, switching to another window is how a player leaves; a phone reports it as a pause too.
    if (!focused && _autoSaveWhenAppLoseFocus) Save();
}

void UserTracker::OnApplicationPause(bool paused) {
    SetActive(!paused);
    if (paused && _autoSaveWhenAppLoseFocus) Save();
}

void UserTracker::OnApplicationQuit() {
    // Saving comes before the event, so listeners run after the attempt to write.
    if (_autoSaveWhenAppLoseFocus) Save();
    OnPlayerQuitApp.invoke();
}

void UserTracker::SetActive(bool active) {
    _isUserActive = active;
    if (active) {
        _lastActiveDate = Clock::now();
    } else {
        _lastInactiveDate = Clock::now();
    }
    // Raised last, so a listener that asks for the state or a duration gets the new values.
    OnUserActivityChange.invoke(active);
}

}  // namespace BrannicTools::Core::Save
