/*
 * Checks the text form of a date in both directions: a time is formatted and parsed back to the
 * same second, and malformed texts are refused. Get never reports failure to its caller; it logs
 * the text and returns the current time.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "engine/core/Log.h"
#include "save/SerializedDate.h"

namespace BrannicTools::Core::Save {
namespace {

using Clock = SerializedDate::Clock;

TEST(SerializedDateTest, RoundTripsToTheSecond) {
    // The text holds no fraction of a second, so the time is cut first; otherwise it would not
    // come back equal.
    const Clock::time_point now = std::chrono::floor<std::chrono::seconds>(Clock::now());
    const SerializedDate date(now);
    Clock::time_point back;
    ASSERT_TRUE(date.TryGet(back)) << date.sDate;
    EXPECT_EQ(back, now);

    Clock::time_point parsed;
    ASSERT_TRUE(SerializedDate::Parse("3/14/2025 9:05:07 PM", parsed));
    EXPECT_EQ(SerializedDate::Format(parsed), "3/14/2025 9:05:07 PM");
    ASSERT_TRUE(SerializedDate::Parse("1/1/2024 12:00:00 AM", parsed));
    EXPECT_EQ(SerializedDate::Format(parsed), "1/1/2024 12:00:00 AM") << "midnight is 12 AM";
}

TEST(SerializedDateTest, TextsItNeverWritesAreRefusedAndGetFallsBackToNow) {
    // Covers days and months that do not exist, hour 0 on a 12-hour clock, minute 60, a missing or
    // overlong AM/PM mark, and a number too large for an int.
    const char* bad[] = {"",
                         "yesterday",
                         "2/30/2025 1:00:00 PM",
                         "13/1/2025 1:00:00 PM",
                         "1/1/2025 0:00:00 AM",
                         "1/1/2025 1:60:00 PM",
                         "1/1/2025 1:00:00",
                         "1/1/2025 1:00:00 PMX",
                         "99999999999/1/1 1:00:00 AM"};
    for (const char* text : bad) {
        Clock::time_point parsed;
        EXPECT_FALSE(SerializedDate::Parse(text, parsed)) << text;
    }
    SerializedDate date;
    date.sDate = "not a date";
    engine::LogCapture log;
    const auto before = Clock::now();
    EXPECT_GE(date.Get(), before);
    EXPECT_TRUE(log.contains("cant parse not a date"));
}

}  // namespace
}  // namespace BrannicTools::Core::Save
