/*
 * Checks rich text in two stages: the parser turns a tagged string into styled runs, and the
 * layout turns those runs into positioned pieces, lines and a total size. The parsing cases
 * compare a compact text form of the runs, so one table row states both an input and the styles it
 * should give. The layout tests feed parsed runs through a made-up monospace font, which keeps
 * widths and positions to multiples of ten that can be worked out by hand.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/ui/RichTextParser.h"
#include "engine/ui/TextLayout.h"

using namespace engine;

namespace {

// A readable summary of runs: text pieces in brackets with their style, sprites and breaks by name.
std::string describe(const std::vector<RichTextRun>& runs) {
    std::string out;
    for (const auto& r : runs) {
        if (!out.empty()) out += ' ';
        // A break is printed alone; the continue skips the style marks below.
        if (r.kind == RichTextRun::Kind::LineBreak) {
            out += "|";
            continue;
        }
        if (r.kind == RichTextRun::Kind::Sprite) {
            out += "sprite:" + (r.text.empty() ? "#" + std::to_string(r.spriteIndex) : r.text);
        } else {
            out += "[" + r.text + "]";
        }
        if (r.bold) out += "b";
        if (r.italic) out += "i";
        // Sizes are printed only when they differ from 40, the base size the parsing tests pass
        // in, so an unstyled run stays bare while 150% of 40 shows as @60.
        if (r.size != 40.f) out += "@" + std::to_string(static_cast<int>(r.size));
        // Rounds instead of truncating: a channel of 128/255 held as a float may multiply back to
        // just under 128 and must still print 128.
        const auto byte = [](float v) { return std::to_string(std::lround(v * 255.f)); };
        if (r.hasColor)
            out +=
                "#" + byte(r.color.r) + "," + byte(r.color.g) + "," + byte(r.color.b) + "," + byte(r.color.a);
        if (r.verticalOffset != 0.f) out += "^" + std::to_string(static_cast<int>(r.verticalOffset));
        // A negative align marks a run without an alignment of its own, so nothing is printed for
        // it.
        if (r.align >= 0) out += "<" + std::to_string(r.align);
    }
    return out;
}

struct ParseCase {
    const char* input;
    const char* expected;
};

class RichTextParsing : public ::testing::TestWithParam<ParseCase> {};

}  // namespace

TEST_P(RichTextParsing, TagsBecomeRunStyles) {
    std::vector<RichTextRun> runs;
    RichTextParser::parse(GetParam().input, 40.f, true, runs);
    EXPECT_EQ(describe(runs), GetParam().expected) << GetParam().input;
}

// Neighbouring text of equal style is expected as one run, which is why the s, u and mark tags
// leave a single bracket. For the relative sizes, +10 on the base of 40 gives 50 and 0.5em gives
// 20. A bad colour keeps its opening tag as text, yet its closing tag is still consumed.
INSTANTIATE_TEST_SUITE_P(
    Tags, RichTextParsing,
    ::testing::Values(
        ParseCase{"plain", "[plain]"},
        ParseCase{"<b>bold</b> and <i>it<b>alic</b></i>", "[bold]b [ and ] [it]i [alic]bi"},
        ParseCase{"<color=#FF000080>red</color>back", "[red]#255,0,0,128 [back]"},
        ParseCase{"<color=#0F0>g</color><color=blue>b</color><color=\"#00000000\">c</color>",
                  "[g]#0,255,0,255 [b]#0,0,255,255 [c]#0,0,0,0"},
        // Sizes: percent of the base, absolute units, relative steps, ems; closing pops to the one before.
        ParseCase{"<size=150%>big<size=20>small</size>mid</size>base", "[big]@60 [small]@20 [mid]@60 [base]"},
        ParseCase{"<size=+10>up</size><size=0.5em>half</size>", "[up]@50 [half]@20"},
        // The icon strings the widgets write.
        ParseCase{"<size=150%><sprite name=\"Coin\"><size=100%><voffset=0.25em> 120</voffset>",
                  "sprite:Coin@60 [ 120]^10"},
        ParseCase{"<sprite index=\"3\"> <sprite=1>", "sprite:#3 [ ] sprite:#1"},
        ParseCase{"<align=\"center\">mid</align>", "[mid]<1"},
        ParseCase{"one\ntwo<br>three", "[one] | [two] | [three]"},
        // Known tags with nothing to draw here are consumed; unknown ones stay visible as written.
        ParseCase{"<s>gone</s> <u>under</u> <mark=#FFFF0080>hi</mark>", "[gone under hi]"},
        ParseCase{"<foo>bar</foo>", "[<foo>bar</foo>]"}, ParseCase{"a < b and c > d", "[a < b and c > d]"},
        ParseCase{"<color=#XYZ>bad</color>", "[<color=#XYZ>bad]"}, ParseCase{"open <b", "[open <b]"},
        ParseCase{"<noparse><b>raw</b></noparse>", "[<b>raw</b>]"}));

TEST(RichTextParser, PlainModeKeepsTagsAsText) {
    std::vector<RichTextRun> runs;
    RichTextParser::parse("<b>x</b>", 40.f, false, runs);
    EXPECT_EQ(describe(runs), "[<b>x</b>]");
}

TEST(RichTextParser, CountsAndCutsUtf8ByCharacters) {
    // The é takes two bytes in UTF-8, so this word is six bytes but five characters, and a cut at
    // 2 must keep both bytes of the é.
    EXPECT_EQ(RichTextParser::countCharacters("héllo"), 5);
    EXPECT_EQ(RichTextParser::prefix("héllo", 2), "hé");
    // A count beyond the end returns the whole text.
    EXPECT_EQ(RichTextParser::prefix("héllo", 9), "héllo");
    EXPECT_EQ(RichTextParser::prefix("héllo", 0), "");
}

namespace {

// Every character 10 pixels wide per 10 pixels of font size; lines 12 high per 10 of size.
TextMetrics monospace() {
    TextMetrics m;
    m.width = [](std::string_view text, FontStyle, int px) {
        return static_cast<float>(RichTextParser::countCharacters(text)) * static_cast<float>(px);
    };
    m.height = [](FontStyle, int px) { return static_cast<float>(px) * 1.2f; };
    m.lineHeight = [](FontStyle, int px) { return static_cast<float>(px) * 1.25f; };
    return m;
}

// Rebuilds the lines from the pieces: a piece whose top is a pixel or more away from the one
// before opens a new line. An empty line has no piece and so does not show up here, and pieces of
// clearly different sizes on one line would be split.
std::vector<std::string> lineTexts(const TextLayoutResult& r) {
    std::vector<std::string> lines;
    float y = -1.f;
    for (const auto& p : r.pieces) {
        if (p.position.y != y && !(lines.size() && std::abs(p.position.y - y) < 1.f)) lines.emplace_back();
        y = p.position.y;
        lines.back() += p.sprite ? "*" : p.text;
    }
    return lines;
}

}  // namespace

TEST(TextLayout, WordsWrapAtTheWidthAndLinesAlign) {
    std::vector<RichTextRun> runs;
    RichTextParser::parse("the quick <b>brown</b> fox", 10.f, true, runs);
    TextLayout::Settings s;
    s.wrapWidth = 100.f;
    s.alignWidth = 100.f;
    s.baseSize = 10.f;
    TextLayoutResult r;
    TextLayout::layout(runs, monospace(), s, r);
    // At size 10 "the quick" is 90 wide and adding "brown" would make it 150, over the limit of
    // 100, so the bold word moves down.
    EXPECT_EQ(lineTexts(r), (std::vector<std::string>{"the quick", "brown fox"}));
    EXPECT_EQ(r.lineCount, 2);
    EXPECT_FLOAT_EQ(r.size.x, 90.f);
    EXPECT_FLOAT_EQ(r.pieces.back().position.x + r.pieces.back().size.x, 90.f);

    s.align = 2;  // right: each line ends at the width, trailing spaces left out
    TextLayout::layout(runs, monospace(), s, r);
    // The first line is 90 wide, so right alignment in 100 starts it at 10.
    EXPECT_FLOAT_EQ(r.pieces.front().position.x, 10.f);
    EXPECT_FLOAT_EQ(r.pieces.back().position.x + r.pieces.back().size.x, 100.f);
}

TEST(TextLayout, LongWordsOverflowAndBreaksStartNewLines) {
    std::vector<RichTextRun> runs;
    RichTextParser::parse("a extraordinarily b\n\nc", 10.f, true, runs);
    TextLayout::Settings s;
    s.wrapWidth = 50.f;
    s.baseSize = 10.f;
    TextLayoutResult r;
    TextLayout::layout(runs, monospace(), s, r);
    EXPECT_EQ(lineTexts(r), (std::vector<std::string>{"a", "extraordinarily", "b", "c"}));
    EXPECT_EQ(r.lineCount, 5);        // the empty line counts
    // 1 + 15 + 1 + 1 letters and the two spaces make 20, so spaces at a wrap still count.
    EXPECT_EQ(r.characterCount, 20);  // line breaks are not characters
}

TEST(TextLayout, MixedSizesShareABaselineAndSpritesCountAsOneCharacter) {
    std::vector<RichTextRun> runs;
    RichTextParser::parse("ab<size=200%>CD</size><sprite name=\"x\">", 10.f, true, runs);
    TextLayout::Settings s;
    s.baseSize = 10.f;
    TextLayoutResult r;
    TextLayout::layout(runs, monospace(), s, r);
    ASSERT_EQ(r.pieces.size(), 3u);
    // Pieces of different heights have different tops; what they must share is the baseline, found
    // by going down from the top by the ascent's share of the height.
    const auto bottomOfAscent = [](const TextPiece& p) {
        return p.position.y + p.size.y * TextLayout::ASCENT_RATIO;
    };
    EXPECT_NEAR(bottomOfAscent(r.pieces[0]), bottomOfAscent(r.pieces[1]), 1e-3f);
    EXPECT_FLOAT_EQ(r.pieces[1].position.x, 20.f);
    EXPECT_TRUE(r.pieces[2].sprite);
    // The characters of "ab" and "CD" take indices 0 to 3, so the sprite is number 4 and the total
    // is 5.
    EXPECT_EQ(r.pieces[2].charStart, 4);
    EXPECT_EQ(r.characterCount, 5);
}
