#pragma once
#include <optional>
#include <string_view>
#include <vector>

#include "engine/render/Color.h"
#include "engine/ui/RichTextRun.h"

namespace engine {

// Splits rich text into runs. Understood: <b>, <i>, <color=#RRGGBB[AA]|#RGB[A]|name>, <alpha=#AA>,
// <size=N|N%|+N|-N|Nem>, <voffset=N|Nem>, <align="left|center|right">, <sprite name="x">, <sprite index=N>,
// <sprite=N>, <br>, <noparse>…</noparse>, and their closing tags. Tags that change nothing drawable here
// (<s>, <u>, <sub>, <sup>, <mark>, <font>, <nobr>, <lowercase>, <uppercase>, <smallcaps>) are consumed.
// Anything else in angle brackets, and a '<' without its '>', is shown as it was written, so a typo stays
// visible on screen instead of silently eating text.
class RichTextParser {
  public:
    // Appends the runs of text to out (cleared first). baseSize is the text's font size in canvas units.
    // Without rich text the whole string is one run (line breaks still split it).
    static void parse(std::string_view text, float baseSize, bool richText, std::vector<RichTextRun>& out);

    // A colour value as tags write it; nothing when it cannot be read.
    static std::optional<Color> parseColor(std::string_view value);
    // Visible characters of a UTF-8 string (code points).
    static int countCharacters(std::string_view utf8);
    // The first `count` code points of a UTF-8 string.
    static std::string_view prefix(std::string_view utf8, int count);
};

}  // namespace engine
