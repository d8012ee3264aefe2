#pragma once
#include <string>
#include <string_view>

#include "engine/render/Color.h"

namespace BrannicTools::Menus::Utils {

// Formatting for rich-text labels: times, currency amounts, and the tags for alignment, colour, style, size,
// vertical offset and inline icons. Colours are written as upper-case RRGGBBAA.
class RichText {
  public:
    enum class TimeFormats { FourDigits = 0, ThreeDigits = 1 };
    enum class ClampTypes { Floor = 0, Round = 1, Ceil = 2 };
    enum class TextAligns { Left = 0, Center = 1, Right = 2, BackToDefault = 3 };

    static constexpr const char* K_FORMAT = "{0}.{1} K";
    static constexpr int TEN_K_INT = 10000;
    static constexpr int K_INT = 1000;
    static constexpr int C_INT = 100;

    // Whole seconds rounded up: "01:16" (FourDigits) or "1:16" (ThreeDigits) for 75.2.
    static std::string GetTimeString(float time, TimeFormats format = TimeFormats::ThreeDigits);
    // "9999", or from ten thousand on "12.3 K" (unless compressAtTenK is false).
    static std::string GetCurrencyString(double value, bool compressAtTenK = true,
                                         ClampTypes clamp = ClampTypes::Floor);

    static std::string Align(TextAligns alignment);
    static std::string Color(const engine::Color& color);
    static std::string Color(std::string_view text, const engine::Color& color);
    static std::string BackToDefaultColor() { return "</color>"; }
    static std::string Italic(std::string_view text);
    static std::string Bold(std::string_view text);
    static std::string Strikethrough(std::string_view text);
    static std::string Underline(std::string_view text);
    static std::string Font(std::string_view text, std::string_view fontAssetName);
    static std::string Mark(std::string_view text, const engine::Color& markColor);
    static std::string Subscript(std::string_view text);
    static std::string Superscript(std::string_view text);
    static std::string FontSize(int size);
    // A fraction of the base size: 0.5 gives "<size=50%>".
    static std::string FontSize(float percentSize);
    static std::string FontSize(double percentSize) { return FontSize(static_cast<float>(percentSize)); }
    // In em, written with two decimals: "<voffset=0.25em>".
    static std::string VerticalOffset(float offset);
    static std::string EndVerticalOffset() { return "</voffset>"; }
    static std::string GetTmpIcon(std::string_view name);
    static std::string GetTmpIcon(int index);

    // A big icon, then the value raised by verticalOffset (left open), or the raised value then the icon.
    static std::string GetLeftIconedValue(std::string_view value, int icon, float verticalOffset = 0.25f);
    static std::string GetLeftIconedValue(int value, int icon, float verticalOffset = 0.25f);
    static std::string GetLeftIconedValue(std::string_view value, std::string_view icon,
                                          float verticalOffset = 0.25f);
    static std::string GetLeftIconedValue(int value, std::string_view icon, float verticalOffset = 0.25f);
    static std::string GetRightIconedValue(std::string_view value, int icon, float verticalOffset = 0.25f);
    static std::string GetRightIconedValue(int value, int icon, float verticalOffset = 0.25f);
    static std::string GetRightIconedValue(std::string_view value, std::string_view icon,
                                           float verticalOffset = 0.25f);
    static std::string GetRightIconedValue(int value, std::string_view icon, float verticalOffset = 0.25f);

    // "RRGGBBAA".
    static std::string Hex(const engine::Color& color);
};

}  // namespace BrannicTools::Menus::Utils
