/*
 * Turns a point in time into US-style local text and back again for saves. Set and Format produce
 * the text; TryGet, Get and Parse consume it, peeling fields off the front one delimiter at a time
 * and rejecting impossible values. Write and Read move the stored text unchanged, so a malformed
 * date surfaces when it is asked for, not when the save loads. Fractions of a second are lost in
 * the round trip.
 */
#include "save/SerializedDate.h"

#include <charconv>
#include <cstdio>
#include <ctime>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/io/JsonObjectReader.h"
#include "engine/io/JsonObjectWriter.h"

namespace BrannicTools::Core::Save {
namespace {

// Reads digits up to (not including) the delimiter, or to the end when it is 0; false on anything else.
bool ReadNumber(std::string_view& text, char delimiter, int& out) {
    // With "3/14/2025" and '/', end is 1: out becomes 3 and the view shrinks to "14/2025", ready
    // for the next call.
    const std::size_t end = delimiter ? text.find(delimiter) : text.size();
    // The four-character cap fits a year and keeps the value far below the int limit.
    if (end == std::string_view::npos || end == 0 || end > 4) return false;
    const auto [last, ec] = std::from_chars(text.data(), text.data() + end, out);
    if (ec != std::errc() || last != text.data() + end) return false;
    text.remove_prefix(delimiter ? end + 1 : end);
    return true;
}

}  // namespace

void SerializedDate::Set(Clock::time_point date) {
    sDate = Format(date);
}

bool SerializedDate::TryGet(Clock::time_point& date) const {
    return Parse(sDate, date);
}

SerializedDate::Clock::time_point SerializedDate::Get() const {
    Clock::time_point date;
    if (TryGet(date)) return date;
    engine::Log::error("cant parse " + sDate);
    return Clock::now();
}

std::string SerializedDate::Format(Clock::time_point date) {
    const std::time_t seconds = Clock::to_time_t(date);
    std::tm local{};
    // Parse refuses an empty text, so a failed conversion later reads as an unparsable date.
    if (!localtime_r(&seconds, &local)) return {};
    // Hours 0 and 12 both print as 12, and 13 prints as 1; the AM/PM suffix tells the halves of
    // the day apart.
    const int hour12 = local.tm_hour % 12 == 0 ? 12 : local.tm_hour % 12;
    char text[48];
    std::snprintf(text, sizeof text, "%d/%d/%d %d:%02d:%02d %s", local.tm_mon + 1, local.tm_mday,
                  local.tm_year + 1900, hour12, local.tm_min, local.tm_sec, local.tm_hour < 12 ? "AM" : "PM");
    return text;
}

bool SerializedDate::Parse(const std::string& text, Clock::time_point& date) {
    std::string_view rest(text);
    int month = 0, day = 0, year = 0, hour = 0, minute = 0, second = 0;
    if (!ReadNumber(rest, '/', month) || !ReadNumber(rest, '/', day) || !ReadNumber(rest, ' ', year) ||
        !ReadNumber(rest, ':', hour) || !ReadNumber(rest, ':', minute) || !ReadNumber(rest, ' ', second)) {
        return false;
    }
    if (rest != "AM" && rest != "PM") return false;
    if (month < 1 || month > 12 || day < 1 || day > 31 || year < 1 || hour < 1 || hour > 12 || minute > 59 ||
        second > 59) {
        return false;
    }
    std::tm local{};
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    // The modulo undoes the 12-hour form: 12 AM gives 0, 12 PM gives 12 and 9 PM gives 21.
    local.tm_hour = hour % 12 + (rest == "PM" ? 12 : 0);
    local.tm_min = minute;
    local.tm_sec = second;
    // A negative value makes mktime work out whether daylight saving applies on that date; 0 would
    // force standard time and shift summer dates.
    local.tm_isdst = -1;
    std::tm normalised = local;
    const std::time_t seconds = std::mktime(&normalised);
    if (seconds == static_cast<std::time_t>(-1)) return false;
    // mktime quietly rolls 2/30 over to 3/2: such a date was never written by Format.
    if (normalised.tm_mday != day || normalised.tm_mon != month - 1) return false;
    // Assigned only after the checks have passed, so a false return leaves the caller's date as it
    // was.
    date = Clock::from_time_t(seconds);
    return true;
}

void SerializedDate::Write(engine::JsonObjectWriter& writer) const {
    writer.write("sDate", sDate);
}

void SerializedDate::Read(engine::JsonObjectReader& reader) {
    reader.read("sDate", sDate);
}

}  // namespace BrannicTools::Core::Save
