/*
 * Builds strings for rich-text labels: times, shortened currency amounts and markup tags. The
 * functions keep no state and return new strings, so calls can be nested or joined in any order.
 * Paired tags go through wrap, colours through Hex, and the icon helpers combine the size, sprite
 * and offset tags. Numbers are rounded to integers first and written from those, which keeps
 * floating-point digits out of the text.
 */
#include "menus/widgets/RichText.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace BrannicTools::Menus::Utils {

namespace {

// Rounding to the nearest integer with halves to even, whatever rounding mode the process runs in.
long long roundHalfEven(double value) {
    const double floor = std::floor(value);
    const double rest = value - floor;
    // With halves, 2.5 gives floor 2, which is even and stays, while 3.5 gives 3, which is odd and
    // becomes 4. For -2.5 the floor is -3 and its remainder by 2 is -1, hence the test against 0
    // rather than 1; the result is -2.
    long long result = static_cast<long long>(floor);
    if (rest > 0.5 || (rest == 0.5 && (result % 2 != 0))) ++result;
    return result;
}

// At least two digits, as "{0:00}" writes them (the sign in front of the padding).
std::string twoDigits(long long value) {
    // The sign is taken off first so that it doesn't count as a digit: 7 gives "07", -7 gives
    // "-07" and 123 stays "123".
    const std::string digits = std::to_string(std::llabs(value));
    return (value < 0 ? "-" : "") + (digits.size() < 2 ? "0" + digits : digits);
}

// The text goes in unescaped, so tags inside it keep working and styles can be nested, as in
// Bold(Italic(text)).
std::string wrap(std::string_view open, std::string_view text, std::string_view close) {
    std::string out;
    out.reserve(open.size() + text.size() + close.size());
    out.append(open).append(text).append(close);
    return out;
}

constexpr const char* LARGE_ICON = "<size=150%>";
// Sets the size back to 100% explicitly instead of closing the large size, so text after an icon
// is at 100% whatever size was in force before it.
constexpr const char* NORMAL_SIZE = "<size=100%>";

}  // namespace

std::string RichText::GetTimeString(float time, TimeFormats format) {
    // Rounded up before the split into minutes, so 59.2 becomes 60 and reads "1:00", never "0:60".
    // A countdown shows zero only once no time is left.
    const long long seconds = static_cast<long long>(std::ceil(static_cast<double>(time)));
    const long long minutes = seconds / 60;
    const long long rest = seconds % 60;
    if (format == TimeFormats::FourDigits) return twoDigits(minutes) + ":" + twoDigits(rest);
    // Minutes are not carried into hours: 3600 seconds read "60:00".
    return std::to_string(minutes) + ":" + twoDigits(rest);
}

std::string RichText::GetCurrencyString(double value, bool compressAtTenK, ClampTypes clamp) {
    long long v = 0;
    // The clamp comes before the threshold test and can decide it: 9999.5 reads "9999" with Floor,
    // but "10.0 K" with Ceil.
    switch (clamp) {
        case ClampTypes::Floor:
            v = static_cast<long long>(std::floor(value));
            break;
        case ClampTypes::Round:
            v = roundHalfEven(value);
            break;
        case ClampTypes::Ceil:
            v = static_cast<long long>(std::ceil(value));
            break;
    }
    if (v < TEN_K_INT || !compressAtTenK) return std::to_string(v);
    // The tenth is cut, not rounded, even with ClampTypes::Round: 12399 gives 12 and 399 / 100 =
    // 3, so "12.3 K". A zero tenth is still written.
    return std::to_string(v / K_INT) + "." + std::to_string((v % K_INT) / C_INT) + " K";
}

std::string RichText::Align(TextAligns alignment) {
    switch (alignment) {
        case TextAligns::Left:
            return "<align=\"left\">";
        case TextAligns::Center:
            return "<align=\"center\">";
        case TextAligns::Right:
            return "<align=\"right\">";
        case TextAligns::BackToDefault:
            break;
    }
    // BackToDefault has no value to write; it closes the tag that an earlier Align opened.
    return "</align>";
}

std::string RichText::Hex(const engine::Color& color) {
    // Two digits for each of four channels, plus the terminating zero.
    char buffer[9];
    std::snprintf(buffer, sizeof(buffer), "%02X%02X%02X%02X", engine::Color::toByte(color.r),
                  engine::Color::toByte(color.g), engine::Color::toByte(color.b),
                  engine::Color::toByte(color.a));
    return buffer;
}

// Opens the colour only; the caller ends it with BackToDefaultColor, or uses the overload below,
// which closes it.
std::string RichText::Color(const engine::Color& color) {
    return "<color=#" + Hex(color) + ">";
}

std::string RichText::Color(std::string_view text, const engine::Color& color) {
    return wrap(Color(color), text, "</color>");
}

std::string RichText::Italic(std::string_view text) {
    return wrap("<i>", text, "</i>");
}
std::string RichText::Bold(std::string_view text) {
    return wrap("<b>", text, "</b>");
}
std::string RichText::Strikethrough(std::string_view text) {
    return wrap("<s>", text, "</s>");
}
std::string RichText::Underline(std::string_view text) {
    return wrap("<u>", text, "</u>");
}
std::string RichText::Subscript(std::string_view text) {
    return wrap("<sub>", text, "</sub>");
}
std::string RichText::Superscript(std::string_view text) {
    return wrap("<sup>", text, "</sup>");
}

std::string RichText::Font(std::string_view text, std::string_view fontAssetName) {
    return wrap("<font=\"" + std::string(fontAssetName) + "\">", text, "</font>");
}

std::string RichText::Mark(std::string_view text, const engine::Color& markColor) {
    return wrap("<mark=#" + Hex(markColor) + ">", text, "</mark>");
}

// The argument's type decides its meaning: an int is already a percentage, so FontSize(1) is 1%,
// while FontSize(1.f) is a fraction and gives 100%.
std::string RichText::FontSize(int size) {
    return "<size=" + std::to_string(size) + "%>";
}

std::string RichText::FontSize(float percentSize) {
    return "<size=" + std::to_string(roundHalfEven(static_cast<double>(percentSize) * 100.0)) + "%>";
}

std::string RichText::VerticalOffset(float offset) {
    // Written from the rounded number of hundredths, so 0.05 reads 0.05 and not 0.04999.
    const long long hundredths = roundHalfEven(static_cast<double>(offset) * 100.0);
    // The sign is written separately because the whole part can lose it: -0.05 gives -5
    // hundredths, whose whole part is 0, and still reads "-0.05". Single cents are padded, so 5
    // becomes "05".
    const long long magnitude = std::llabs(hundredths);
    const std::string cents = std::to_string(magnitude % 100);
    return "<voffset=" + std::string(hundredths < 0 ? "-" : "") + std::to_string(magnitude / 100) + "." +
           (cents.size() < 2 ? "0" + cents : cents) + "em>";
}

std::string RichText::GetTmpIcon(std::string_view name) {
    return "<sprite name=\"" + std::string(name) + "\">";
}

std::string RichText::GetTmpIcon(int index) {
    return "<sprite index=\"" + std::to_string(index) + "\">";
}

// The offset opens after the icon, which therefore keeps its own height. It is not closed here, so
// text the caller appends is raised too until EndVerticalOffset.
std::string RichText::GetLeftIconedValue(std::string_view value, int icon, float verticalOffset) {
    return std::string(LARGE_ICON) + GetTmpIcon(icon) + NORMAL_SIZE + VerticalOffset(verticalOffset) + " " +
           std::string(value);
}

std::string RichText::GetLeftIconedValue(int value, int icon, float verticalOffset) {
    return GetLeftIconedValue(std::to_string(value), icon, verticalOffset);
}

// Same layout as above, but the sprite is picked by name instead of by index.
std::string RichText::GetLeftIconedValue(std::string_view value, std::string_view icon,
                                         float verticalOffset) {
    return std::string(LARGE_ICON) + GetTmpIcon(icon) + NORMAL_SIZE + VerticalOffset(verticalOffset) + " " +
           std::string(value);
}

std::string RichText::GetLeftIconedValue(int value, std::string_view icon, float verticalOffset) {
    return GetLeftIconedValue(std::to_string(value), icon, verticalOffset);
}

// Here the offset is closed before the icon, so neither the icon nor what follows is raised, and
// the size is back at 100% at the end.
std::string RichText::GetRightIconedValue(std::string_view value, int icon, float verticalOffset) {
    return VerticalOffset(verticalOffset) + std::string(value) + EndVerticalOffset() + " " + LARGE_ICON +
           GetTmpIcon(icon) + NORMAL_SIZE;
}

std::string RichText::GetRightIconedValue(int value, int icon, float verticalOffset) {
    return GetRightIconedValue(std::to_string(value), icon, verticalOffset);
}

// The by-name twin of the overload above; a change to the layout has to be made in both.
std::string RichText::GetRightIconedValue(std::string_view value, std::string_view icon,
                                          float verticalOffset) {
    return VerticalOffset(verticalOffset) + std::string(value) + EndVerticalOffset() + " " + LARGE_ICON +
           GetTmpIcon(icon) + NORMAL_SIZE;
}

// Like the other int overloads, writes the number in plain decimal; for a shortened amount, pass
// the text from GetCurrencyString instead.
std::string RichText::GetRightIconedValue(int value, std::string_view icon, float verticalOffset) {
    return GetRightIconedValue(std::to_string(value), icon, verticalOffset);
}

}  // namespace BrannicTools::Menus::Utils
