#pragma once

#include <chrono>
#include <string>

namespace engine {
class JsonObjectReader;
class JsonObjectWriter;
}  // namespace engine

namespace BrannicTools::Core::Save {

// A local date and time kept as text in a save ("sDate"), written like "3/14/2025 9:05:07 PM": the short
// date and the long time of the device's culture. This build writes and reads the US English pattern on
// every device, so a file stays readable when the device's language changes.
struct SerializedDate {
    using Clock = std::chrono::system_clock;

    std::string sDate;

    SerializedDate() = default;
    explicit SerializedDate(Clock::time_point date) { Set(date); }

    void Set(Clock::time_point date);
    bool TryGet(Clock::time_point& date) const;
    // The date, or, when the text cannot be parsed, now ("cant parse " and the text are logged).
    Clock::time_point Get() const;

    static std::string Format(Clock::time_point date);
    static bool Parse(const std::string& text, Clock::time_point& date);

    void Write(engine::JsonObjectWriter& writer) const;
    void Read(engine::JsonObjectReader& reader);
};

}  // namespace BrannicTools::Core::Save
