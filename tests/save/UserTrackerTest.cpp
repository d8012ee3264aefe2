/*
 * Sends the engine's pause, focus and quit notifications to a UserTracker and watches the user
 * save on disk. With auto-save on, leaving the app stamps the current time into the user record
 * and writes it; with it off, the same notifications write nothing. Listeners hear of changes in
 * activity and of the quit.
 */
#include <gtest/gtest.h>

#include "SaveFixture.h"
#include "TestLifetime.h"
#include "save/SerializedDate.h"
#include "save/UserTracker.h"

namespace BrannicTools::Core::Save {
namespace {

namespace fs = std::filesystem;

class UserTrackerTest : public test::SaveFixture {
  protected:
    UserTracker* Track(bool autoSave) {
        return _engine.createObject("[UserTracker]")->addComponent<UserTracker>(autoSave);
    }
};

TEST_F(UserTrackerTest, LeavingTheAppSavesTheUserWithTheTimeTheyLeft) {
    UserTracker* tracker = Track(true);
    std::vector<bool> activity;
    tracker->OnUserActivityChange.add(::test::TestLifetime(),
                                      [&](bool active) { activity.push_back(active); });
    // An old date, so a recent one in the file can only come from the save made on leaving.
    _user->LastTimePlayed.sDate = "1/1/2020 1:00:00 AM";

    // The saved text has whole seconds: leaving at 10.7 s is stored as 10, which would compare as
    // earlier than an uncut 10.7.
    const auto before = std::chrono::floor<std::chrono::seconds>(UserTracker::Clock::now());
    _engine.notifyPause(true);
    ASSERT_TRUE(fs::exists(UserPath()));
    UserSave loaded;
    loaded.saveConfig = _user->saveConfig;
    ASSERT_TRUE(loaded.Load());
    EXPECT_GE(loaded.LastTimePlayed.Get(), before);
    EXPECT_FALSE(tracker->IsUserActive());
    EXPECT_EQ(tracker->ActivityDuration(), 0.0);

    _engine.notifyPause(false);
    EXPECT_TRUE(tracker->IsUserActive());
    EXPECT_EQ(tracker->InactivityDuration(), 0.0);
    EXPECT_EQ(activity, (std::vector<bool>{false, true}));

    // Removed so that its return proves that losing focus saves on its own.
    fs::remove(UserPath());
    _engine.notifyFocus(false);
    EXPECT_TRUE(fs::exists(UserPath())) << "switching away from the window is leaving too";
}

TEST_F(UserTrackerTest, QuittingSavesThenTellsAndTheSwitchOffSavesNothing) {
    UserTracker* tracker = Track(true);
    int quits = 0;
    tracker->OnPlayerQuitApp.add(::test::TestLifetime(), [&] {
        ++quits;
        // Checked inside the callback because a check after notifyQuit could not tell which came
        // first.
        EXPECT_TRUE(fs::exists(UserPath())) << "saved before the quit is announced";
    });
    _engine.notifyQuit();
    EXPECT_EQ(quits, 1);
}

TEST_F(UserTrackerTest, WithTheSwitchOffNothingIsWritten) {
    Track(false);
    _engine.notifyPause(true);
    _engine.notifyFocus(false);
    _engine.notifyQuit();
    EXPECT_FALSE(fs::exists(UserPath()));
}

}  // namespace
}  // namespace BrannicTools::Core::Save
