/*
 * Turns styled runs into placed pieces in three passes over one list of segments. The first cuts
 * the runs into words, spaces, sprites and breaks and measures them; the second assigns lines and
 * x positions; the third finds a line's height, baseline and alignment and merges neighbouring
 * segments into pieces. The third pass relies on the segments staying in text order with line
 * numbers that do not go down, dropped ones aside. No state is kept between calls.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/ui/RichTextParser.h"

namespace engine {
namespace {

enum class SegKind { Word, Space, Sprite, Break };

// The first pass fills in everything but line and x, which the wrapping pass sets. Dropped
// segments add nothing to heights, widths or pieces.
struct Seg {
    SegKind kind;
    int run;
    std::size_t offset = 0;  // into the run's text
    std::size_t length = 0;
    float width = 0.f;
    int px = 0;
    FontStyle style = FontStyle::Regular;
    int charStart = 0;
    int chars = 0;
    int line = -1;  // -1: dropped
    float x = 0.f;
};

bool isSpace(char c) {
    return c == ' ' || c == '\t';
}

}  // namespace

FontStyle TextLayout::styleOf(const RichTextRun& run) {
    // The combined case has to come first, or a bold italic run would come out as plain bold.
    if (run.bold && run.italic) return FontStyle::BoldOblique;
    if (run.bold) return FontStyle::Bold;
    if (run.italic) return FontStyle::Oblique;
    return FontStyle::Regular;
}

int TextLayout::pixelSizeOf(float size, float pixelsPerUnit) {
    const float px = size * pixelsPerUnit;
    // lround has no defined result for NaN or infinity, so they are caught first. The clamp below
    // lifts a size that rounds to 0, such as 0.4 pixels, to 1.
    if (!std::isfinite(px)) return 1;
    return std::clamp(static_cast<int>(std::lround(px)), 1, FontCache::MAX_PIXEL_SIZE);
}

void TextLayout::layout(const std::vector<RichTextRun>& runs, const TextMetrics& metrics,
                        const Settings& settings, TextLayoutResult& out) {
    out.pieces.clear();
    out.size = glm::vec2(0.f);
    out.lineCount = 0;

    // Words, spaces, sprites and breaks, measured.
    std::vector<Seg> segs;
    int chars = 0;
    for (int r = 0; r < static_cast<int>(runs.size()); ++r) {
        const RichTextRun& run = runs[static_cast<std::size_t>(r)];
        const int px = pixelSizeOf(run.size, settings.pixelsPerUnit);
        const FontStyle style = styleOf(run);
        if (run.kind == RichTextRun::Kind::LineBreak) {
            // A break has no width and counts no character, but carries its run's size so that a
            // blank line gets a height.
            segs.push_back({SegKind::Break, r, 0, 0, 0.f, px, style, chars, 0});
            continue;
        }
        if (run.kind == RichTextRun::Kind::Sprite) {
            segs.push_back({SegKind::Sprite, r, 0, 0, static_cast<float>(px), px, style, chars, 1});
            ++chars;
            continue;
        }
        const std::string_view text = run.text;
        std::size_t i = 0;
        while (i < text.size()) {
            const bool space = isSpace(text[i]);
            std::size_t j = i;
            while (j < text.size() && isSpace(text[j]) == space) ++j;
            const std::string_view part = text.substr(i, j - i);
            const int n = RichTextParser::countCharacters(part);
            segs.push_back({space ? SegKind::Space : SegKind::Word, r, i, j - i,
                            metrics.width(part, style, px), px, style, chars, n});
            chars += n;
            i = j;
        }
    }
    out.characterCount = chars;

    // Greedy lines: a word (consecutive word segments, possibly of several runs) moves to the next line when
    // it would cross the wrap width and the line already holds a word.
    int line = 0;
    float x = 0.f;
    bool lineHasWord = false;
    bool wrapped = false;
    for (std::size_t i = 0; i < segs.size();) {
        Seg& s = segs[i];
        if (s.kind == SegKind::Break) {
            // The break belongs to the line it ends. One at the very end still opens another line,
            // so "a" plus a break makes two.
            s.line = line++;
            x = 0.f;
            lineHasWord = wrapped = false;
            ++i;
            continue;
        }
        if (s.kind == SegKind::Space) {
            if (!wrapped) {
                s.line = line;
                s.x = x;
                x += s.width;
            }
            ++i;
            continue;
        }
        std::size_t end = i;
        float width = 0.f;
        // The widths are summed before placing, so a word styled in several runs moves as a whole.
        // A word directly in front of a sprite is measured and moved together with it.
        while (end < segs.size() && (segs[end].kind == SegKind::Word || segs[end].kind == SegKind::Sprite)) {
            width += segs[end].width;
            ++end;
            if (segs[end - 1].kind == SegKind::Sprite) break;  // a sprite is a word of its own
        }
        // With a wrap width of 100, x at 70 and a next word of 40, 110 is too wide and the word
        // starts the next line at 0. Without the check for an earlier word, an overlong one would
        // leave an empty line behind.
        if (settings.wrapWidth > 0.f && lineHasWord && x + width > settings.wrapWidth) {
            ++line;
            x = 0.f;
        }
        for (; i < end; ++i) {
            segs[i].line = line;
            segs[i].x = x;
            x += segs[i].width;
        }
        lineHasWord = true;
        wrapped = false;
        // A space right after a word that filled the line belongs to no line.
        if (settings.wrapWidth > 0.f && x >= settings.wrapWidth) wrapped = true;
    }
    const int lines = line + 1;

    const int basePx = pixelSizeOf(settings.baseSize, settings.pixelsPerUnit);
    float top = 0.f;
    float widest = 0.f;
    float lastBottom = 0.f;
    std::size_t first = 0;
    for (int l = 0; l < lines; ++l) {
        // Segments of this line are consecutive (dropped ones may sit between lines).
        while (first < segs.size() && segs[first].line != l && (segs[first].line < l)) ++first;
        std::size_t last = first;
        while (last < segs.size() && (segs[last].line == l || segs[last].line == -1)) ++last;

        float ascent = 0.f, descent = 0.f, advance = 0.f, width = 0.f;
        int align = settings.align;
        bool alignSet = false;
        for (std::size_t i = first; i < last; ++i) {
            const Seg& s = segs[i];
            if (s.line != l) continue;
            const RichTextRun& run = runs[static_cast<std::size_t>(s.run)];
            // The first segment whose run sets an alignment decides for the whole line.
            if (!alignSet && run.align >= 0) {
                align = run.align;
                alignSet = true;
            }
            const float raise = run.verticalOffset * settings.pixelsPerUnit;
            float a, d;
            if (s.kind == SegKind::Sprite) {
                a = s.px * 0.9f;
                d = s.px * 0.1f;
                advance = std::max(advance, static_cast<float>(s.px) * 1.2f);
            } else {
                const float h = metrics.height(s.style, s.px);
                a = h * ASCENT_RATIO;
                d = h - a;
                advance = std::max(advance, metrics.lineHeight(s.style, s.px));
            }
            // Raising a run takes room above the baseline and frees it below: a 20 pixel sprite
            // needs 18 and 2, and raised by 5 it needs 23 and -3, where descent stays at least 0.
            ascent = std::max(ascent, a + raise);
            descent = std::max(descent, d - raise);
            // Trailing spaces are not counted, so they do not shift centred or right-aligned text.
            if (s.kind != SegKind::Space && s.kind != SegKind::Break) width = s.x + s.width;
        }
        // Nothing gave the line a height, as after a final break or with no runs at all.
        if (ascent <= 0.f && descent <= 0.f) {
            const float h = metrics.height(FontStyle::Regular, basePx);
            ascent = h * ASCENT_RATIO;
            descent = h - ascent;
        }
        if (advance <= 0.f) advance = metrics.lineHeight(FontStyle::Regular, basePx);
        // The step grows to fit the content before the spacing applies: a step of 24 with ascent
        // 23 and descent 2 becomes 25, and spacing 1.2 makes it 30.
        advance = std::max(advance, ascent + descent) * std::max(settings.lineSpacing, 0.f);
        const float baseline = top + ascent;
        // In an alignment width of 300, a line of 200 shifts by 50 for centre and 100 for right. A
        // wider line gets a negative shift.
        const float shift = align == 1   ? (settings.alignWidth - width) * 0.5f
                            : align == 2 ? settings.alignWidth - width
                                         : 0.f;

        // Pieces: runs of words and spaces of one run merge; trailing spaces are left out.
        std::size_t end = last;
        while (end > first && (segs[end - 1].line != l || segs[end - 1].kind == SegKind::Space ||
                               segs[end - 1].kind == SegKind::Break))
            --end;
        for (std::size_t i = first; i < end;) {
            const Seg& s = segs[i];
            if (s.line != l || s.kind == SegKind::Break) {
                ++i;
                continue;
            }
            const RichTextRun& run = runs[static_cast<std::size_t>(s.run)];
            const float raise = run.verticalOffset * settings.pixelsPerUnit;
            TextPiece piece;
            piece.run = s.run;
            piece.style = s.style;
            piece.pixelSize = s.px;
            piece.charStart = s.charStart;
            if (s.kind == SegKind::Sprite) {
                piece.sprite = true;
                piece.size = glm::vec2(static_cast<float>(s.px));
                piece.position = {shift + s.x, baseline - s.px * 0.9f - raise};
                piece.charCount = 1;
                out.pieces.push_back(std::move(piece));
                ++i;
                continue;
            }
            std::size_t j = i + 1;
            while (j < end && segs[j].line == l && segs[j].run == s.run &&
                   (segs[j].kind == SegKind::Word || segs[j].kind == SegKind::Space))
                ++j;
            const Seg& tail = segs[j - 1];
            // Merged segments are adjacent in the run's text, so one cut covers them: for "ab cd"
            // the tail has offset 3 and length 2, giving 5 bytes from 0.
            piece.text = run.text.substr(s.offset, tail.offset + tail.length - s.offset);
            piece.charCount = tail.charStart + tail.chars - s.charStart;
            const float h = metrics.height(s.style, s.px);
            piece.size = {tail.x + tail.width - s.x, h};
            piece.position = {shift + s.x, baseline - h * ASCENT_RATIO - raise};
            out.pieces.push_back(std::move(piece));
            i = j;
        }
        widest = std::max(widest, width);
        // Overwritten line by line, so the block's height ends at the last line's descent, without
        // its extra spacing.
        lastBottom = baseline + descent;
        top += advance;
        first = last;
    }
    out.lineCount = lines;
    out.size = {widest, std::max(lastBottom, 0.f)};
}

}  // namespace engine
