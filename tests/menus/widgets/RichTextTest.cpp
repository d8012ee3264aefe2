/*
 * Checks the strings that RichText builds: times, shortened currency amounts and markup tags. Most
 * cases are tables of input and exact expected text, so a changed space or digit fails. The last
 * test sends a built string through the engine's own parser, which shows that the tags are
 * understood and not just spelled as expected.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/RichTextParser.h"
#include "engine/ui/RichTextRun.h"
#include "menus/widgets/RichText.h"

using BrannicTools::Menus::Utils::RichText;

// Rounding up comes before the split into minutes, so 59.1 becomes 60 and carries over to 01:00.
// The format sets only the least number of minute digits: 600 s gives 10:00, and 3599.5 s gives
// 60:00 because minutes do not turn into hours.
TEST(RichText, TimesAreWholeSecondsRoundedUp) {
    using F = RichText::TimeFormats;
    const std::vector<std::tuple<float, F, std::string>> rows = {
        {75.2f, F::FourDigits, "01:16"}, {75.2f, F::ThreeDigits, "1:16"}, {59.1f, F::FourDigits, "01:00"},
        {0.f, F::ThreeDigits, "0:00"},   {600.f, F::FourDigits, "10:00"}, {3599.5f, F::ThreeDigits, "60:00"},
    };
    for (const auto& [time, format, expected] : rows)
        EXPECT_EQ(RichText::GetTimeString(time, format), expected) << time;
    EXPECT_EQ(RichText::GetTimeString(5.f), "0:05") << "three digits by default";
}

// The clamp is applied before the size is compared with ten thousand: 9999.9 floors to 9999 and
// stays plain, but rounds to 10000 and becomes 10.0 K. The shown tenth is cut off, so 10099 gives
// 10.0 K and 999999 gives 999.9 K. Round takes halves to the even number, 2.5 to 2 and 3.5 to 4.
TEST(RichText, CurrencyIsCompressedFromTenThousandOn) {
    using C = RichText::ClampTypes;
    const std::vector<std::tuple<double, bool, C, std::string>> rows = {
        {9999.9, true, C::Floor, "9999"},    {9999.9, true, C::Round, "10.0 K"},
        {9999.2, true, C::Ceil, "10.0 K"},   {15000, false, C::Floor, "15000"},
        {12345, true, C::Floor, "12.3 K"},   {10099, true, C::Floor, "10.0 K"},
        {2.5, true, C::Round, "2"},          {3.5, true, C::Round, "4"},
        {999999, true, C::Floor, "999.9 K"}, {0, true, C::Floor, "0"},
    };
    for (const auto& [value, compress, clamp, expected] : rows)
        EXPECT_EQ(RichText::GetCurrencyString(value, compress, clamp), expected) << value;
}

TEST(RichText, TagsAreWrittenAsTheTextComponentReadsThem) {
    const engine::Color gold{1.f, 0.8f, 0.f, 1.f};
    // Colour channels are scaled to 255 and written as two hex digits, so 0.8 gives 204 or CC, and
    // 0.5 gives 80. A whole-number font size is already a percentage, while a fraction is
    // multiplied by 100. Icons are picked by name for a string and by index for a number.
    const std::vector<std::pair<std::string, std::string>> rows = {
        {RichText::Align(RichText::TextAligns::Left), "<align=\"left\">"},
        {RichText::Align(RichText::TextAligns::Center), "<align=\"center\">"},
        {RichText::Align(RichText::TextAligns::Right), "<align=\"right\">"},
        {RichText::Align(RichText::TextAligns::BackToDefault), "</align>"},
        {RichText::Color(gold), "<color=#FFCC00FF>"},
        {RichText::Color("x", engine::Color{0.f, 0.f, 1.f, 0.5f}), "<color=#0000FF80>x</color>"},
        {RichText::BackToDefaultColor(), "</color>"},
        {RichText::Italic("a"), "<i>a</i>"},
        {RichText::Bold("a"), "<b>a</b>"},
        {RichText::Strikethrough("a"), "<s>a</s>"},
        {RichText::Underline("a"), "<u>a</u>"},
        {RichText::Subscript("a"), "<sub>a</sub>"},
        {RichText::Superscript("a"), "<sup>a</sup>"},
        {RichText::Font("a", "Bangers"), "<font=\"Bangers\">a</font>"},
        {RichText::Mark("a", gold), "<mark=#FFCC00FF>a</mark>"},
        {RichText::FontSize(120), "<size=120%>"},
        {RichText::FontSize(0.5f), "<size=50%>"},
        {RichText::FontSize(0.125), "<size=12%>"},  // halves go to even
        {RichText::FontSize(0.135f), "<size=14%>"},
        {RichText::VerticalOffset(0.25f), "<voffset=0.25em>"},
        {RichText::VerticalOffset(0.05f), "<voffset=0.05em>"},
        {RichText::VerticalOffset(1.f), "<voffset=1.00em>"},
        {RichText::VerticalOffset(-0.25f), "<voffset=-0.25em>"},
        {RichText::EndVerticalOffset(), "</voffset>"},
        {RichText::GetTmpIcon("coin"), "<sprite name=\"coin\">"},
        {RichText::GetTmpIcon(3), "<sprite index=\"3\">"},
        {RichText::GetLeftIconedValue(125, 2),
         "<size=150%><sprite index=\"2\"><size=100%><voffset=0.25em> 125"},
        {RichText::GetLeftIconedValue("x2", "gem", 0.1f),
         "<size=150%><sprite name=\"gem\"><size=100%><voffset=0.10em> x2"},
        {RichText::GetRightIconedValue(40, 1),
         "<voffset=0.25em>40</voffset> <size=150%><sprite index=\"1\"><size=100%>"},
        {RichText::GetRightIconedValue("40", "coin"),
         "<voffset=0.25em>40</voffset> <size=150%><sprite name=\"coin\"><size=100%>"},
    };
    for (const auto& [actual, expected] : rows) EXPECT_EQ(actual, expected);
}

TEST(RichText, IconedValuesRenderAsAnIconAndTheValue) {
    std::vector<engine::RichTextRun> runs;
    engine::RichTextParser::parse(
        RichText::GetRightIconedValue(1250, 0) + RichText::Color(" ok", engine::Color::red()), 40.f, true,
        runs);
    std::string text;
    int sprites = 0;
    for (const auto& run : runs) {
        // A tag that the parser did not recognise would end up in this string and fail the
        // comparison below.
        if (run.kind == engine::RichTextRun::Kind::Text) text += run.text;
        if (run.kind == engine::RichTextRun::Kind::Sprite) ++sprites;
    }
    // One of the two spaces stands between the value and its icon, the other begins the coloured
    // text. The icon itself adds no text.
    EXPECT_EQ(text, "1250  ok") << "no tag is left as text";
    EXPECT_EQ(sprites, 1);
}
