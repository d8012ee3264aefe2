/*
 * Splits marked-up text into a flat list of runs, each with its own style, for text, sprites or
 * line breaks. parse finds the angle brackets and hands plain stretches and tag bodies to a
 * Builder, which keeps the open styles on stacks and stamps the current one on each run it
 * creates. A tag the Builder does not accept goes back to parse and is shown as ordinary text. The
 * character helpers at the end count and cut UTF-8 text by code point, not by byte.
 */
#include "engine/ui/RichTextParser.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <string>

namespace engine {
namespace {

// Works byte by byte and keeps the length, so an offset found in the result also fits the source.
// The cast matters because tolower is undefined for negative char values.
std::string lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::string_view trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

// Removes one pair of matching quotes after trimming; a lone or mismatched quote stays.
std::string_view unquote(std::string_view s) {
    s = trim(s);
    if (s.size() >= 2 && (s.front() == '"' || s.front() == '\'') && s.back() == s.front())
        s = s.substr(1, s.size() - 2);
    return s;
}

// Accepts a number only if it fills the whole text, so "12x" fails. from_chars takes no leading
// plus, hence the strip, and it can read "inf" and "nan", hence the finite check.
std::optional<float> number(std::string_view s) {
    s = trim(s);
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    float value = 0.f;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// A length in canvas units: "N" or "Npx" as units, "Nem" in ems of the current size, "N%" of the base.
std::optional<float> length(std::string_view value, float em, float base, bool& relativeSign) {
    value = unquote(value);
    // The sign is only reported here and stays part of the parsed number; the caller decides
    // whether it means relative. With an em of 20 and a base of 36, "1.5em" gives 30 and "+50%"
    // gives 18 with the flag set.
    relativeSign = !value.empty() && (value.front() == '+' || value.front() == '-');
    if (value.size() > 2 && value.substr(value.size() - 2) == "em") {
        auto n = number(value.substr(0, value.size() - 2));
        return n ? std::optional<float>(*n * em) : std::nullopt;
    }
    if (value.size() > 1 && value.back() == '%') {
        auto n = number(value.substr(0, value.size() - 1));
        return n ? std::optional<float>(*n * base / 100.f) : std::nullopt;
    }
    if (value.size() > 2 && value.substr(value.size() - 2) == "px") value.remove_suffix(2);
    return number(value);
}

// The parts of one tag. The two views point into the tag's text and must not outlive it; the name
// is a copy because it is lowered.
struct Attributes {
    std::string name;        // lower case, without the closing slash
    std::string_view value;  // after '=' directly following the name
    std::string_view rest;   // what follows the name (other attributes)
    bool closing = false;
};

// Fills either value or rest, not both: "color=#f00" puts "#f00" in value, while "sprite
// name=coin" puts "name=coin" in rest.
Attributes split(std::string_view tag) {
    Attributes a;
    if (!tag.empty() && tag.front() == '/') {
        a.closing = true;
        tag.remove_prefix(1);
    }
    std::size_t end = 0;
    while (end < tag.size() && tag[end] != '=' && !std::isspace(static_cast<unsigned char>(tag[end]))) ++end;
    a.name = lower(tag.substr(0, end));
    if (end < tag.size() && tag[end] == '=') {
        a.value = trim(tag.substr(end + 1));
    } else {
        a.rest = trim(tag.substr(end));
    }
    return a;
}

// Value of key=... inside attribute text (`name="coin" tint=1`).
std::optional<std::string_view> attribute(std::string_view rest, std::string_view key) {
    // Goes through the pairs from left to right and returns the first match without its quotes.
    // Quoted values may hold spaces, as in name="big coin".
    std::size_t at = 0;
    while (at < rest.size()) {
        while (at < rest.size() && std::isspace(static_cast<unsigned char>(rest[at]))) ++at;
        std::size_t eq = at;
        while (eq < rest.size() && rest[eq] != '=' && !std::isspace(static_cast<unsigned char>(rest[eq])))
            ++eq;
        const std::string k = lower(rest.substr(at, eq - at));
        // A word with no '=' directly after it is not a pair and is passed over.
        if (eq >= rest.size() || rest[eq] != '=') {
            at = eq;
            continue;
        }
        std::size_t v = eq + 1, vend = v;
        if (v < rest.size() && (rest[v] == '"' || rest[v] == '\'')) {
            const char q = rest[v];
            vend = rest.find(q, v + 1);
            // A quote that is never closed ends the search, since the rest cannot be divided
            // reliably.
            if (vend == std::string_view::npos) return std::nullopt;
            if (k == key) return rest.substr(v + 1, vend - v - 1);
            at = vend + 1;
            continue;
        }
        while (vend < rest.size() && !std::isspace(static_cast<unsigned char>(rest[vend]))) ++vend;
        if (k == key) return rest.substr(v, vend - v);
        at = vend;
    }
    return std::nullopt;
}

// Tags that are recognised but change nothing: the tag itself disappears and the text inside it
// keeps the surrounding style.
bool isConsumedOnly(const std::string& name) {
    static const char* const kNames[] = {"s",         "u",         "sub",           "sup",
                                         "mark",      "font",      "nobr",          "lowercase",
                                         "uppercase", "smallcaps", "strikethrough", "underline"};
    return std::any_of(std::begin(kNames), std::end(kNames), [&](const char* n) { return name == n; });
}

// Holds the open styles and appends runs to the caller's vector, which must outlive it. Characters
// join the last run while open_ is true; a style change, sprite or line break closes it, so no run
// mixes two styles.
class Builder {
  public:
    Builder(float baseSize, std::vector<RichTextRun>& out) : base_(baseSize), out_(out) {
        // The base size stays at the bottom of the stack, so sizes_.back() is valid throughout.
        sizes_.push_back(baseSize);
    }

    void text(std::string_view s) {
        for (std::size_t i = 0; i < s.size(); ++i) {
            if (s[i] == '\n') {
                lineBreak();
                continue;
            }
            // Dropped so that a "\r\n" pair makes one break.
            if (s[i] == '\r') continue;
            RichTextRun& run = current();
            run.text.push_back(s[i]);
        }
    }
    // A break is a run of its own and carries the current style, including size and alignment.
    void lineBreak() {
        RichTextRun r = style();
        r.kind = RichTextRun::Kind::LineBreak;
        out_.push_back(std::move(r));
        open_ = false;
    }
    // Sprites are given by name with index -1, or by index with an empty name.
    void sprite(std::string name, int index) {
        RichTextRun r = style();
        r.kind = RichTextRun::Kind::Sprite;
        r.text = std::move(name);
        r.spriteIndex = index;
        out_.push_back(std::move(r));
        open_ = false;
    }

    // Returns false when the tag is not understood (the caller then shows it as text).
    bool tag(std::string_view body) {
        // A tag starts right after '<': "a < b" is text.
        if (body.empty() || std::isspace(static_cast<unsigned char>(body.front()))) return false;
        const Attributes a = split(body);
        const std::string& n = a.name;
        // Tags without values must be exactly their name ("<b>", not "<b and c>").
        const bool bare = a.value.empty() && a.rest.empty();
        // Font and mark may carry a value although they have no effect. For the other names tested
        // here, something like "<u=1>" is refused and shown as text.
        if (!bare && (n == "b" || n == "i" || n == "br" || isConsumedOnly(n)) && n != "font" && n != "mark")
            return false;
        if (n == "b") return counter(bold_, a.closing);
        if (n == "i") return counter(italic_, a.closing);
        if (n == "br" && !a.closing) {
            lineBreak();
            return true;
        }
        if (isConsumedOnly(n)) return true;
        if (n == "color") {
            if (a.closing) return pop(colors_);
            auto c = RichTextParser::parseColor(unquote(a.value));
            if (!c) return false;
            // An alpha tag seen earlier replaces the colour's own alpha when the colour is pushed.
            if (alphaOverride_) c->a = *alphaOverride_;
            return push(colors_, *c);
        }
        if (n == "alpha" && !a.closing) {
            const std::string_view v = unquote(a.value);
            // Exactly '#' and two hex digits are accepted; "#80" gives 128 / 255, about 0.5. The
            // value is not stacked, so a later alpha tag replaces it.
            if (v.size() != 3 || v[0] != '#' || hexDigit(v[1]) < 0 || hexDigit(v[2]) < 0) return false;
            alphaOverride_ = static_cast<float>(hexDigit(v[1]) * 16 + hexDigit(v[2])) / 255.f;
            return restyle();
        }
        if (n == "size") {
            // The base size is not popped, so an extra closing tag is swallowed without effect.
            if (a.closing) return sizes_.size() > 1 ? (sizes_.pop_back(), restyle()) : true;
            bool relative = false;
            auto v = length(a.value, sizes_.back(), base_, relative);
            if (!v) return false;
            // A signed value is added to the current size: at size 20 with base 36, "+50%" gives
            // 20 + 18 = 38. A result below zero, such as 20 - 30, is raised to 0 on the next line.
            const float size = relative ? sizes_.back() + *v : *v;
            sizes_.push_back(std::max(size, 0.f));
            return restyle();
        }
        if (n == "voffset") {
            if (a.closing) return pop(offsets_);
            bool relative = false;
            auto v = length(a.value, sizes_.back(), base_, relative);
            // Here a sign only gives the direction: the offset replaces the enclosing one and is
            // not added to it.
            return v ? push(offsets_, *v) : false;
        }
        if (n == "align") {
            if (a.closing) return pop(aligns_);
            const std::string v = lower(unquote(a.value));
            // The numbers are those stored in the run's align; -1 marks an unknown word, which
            // makes the tag show as text.
            const int align = v == "left" ? 0 : v == "center" ? 1 : v == "right" ? 2 : -1;
            return align >= 0 ? push(aligns_, align) : false;
        }
        if (n == "sprite" && !a.closing) return spriteTag(a);
        return false;
    }

  private:
    // Tries the direct value first, then name, then index, so a tag with both name and index uses
    // the name. An index that is not a number or is negative gets the tag refused, and a fraction
    // is cut, so 2.7 becomes 2.
    bool spriteTag(const Attributes& a) {
        if (!a.value.empty()) {
            auto i = number(unquote(a.value));
            if (!i || *i < 0) return false;
            sprite({}, static_cast<int>(*i));
            return true;
        }
        if (auto name = attribute(a.rest, "name"); name && !name->empty()) {
            sprite(std::string(*name), -1);
            return true;
        }
        if (auto index = attribute(a.rest, "index")) {
            auto i = number(*index);
            if (!i || *i < 0) return false;
            sprite({}, static_cast<int>(*i));
            return true;
        }
        return false;
    }

    // Counting lets the same tag nest: after two openings and one closing the style is still on.
    // Extra closings stop at zero.
    bool counter(int& c, bool closing) {
        c = closing ? std::max(c - 1, 0) : c + 1;
        return restyle();
    }
    template <typename T>
    bool push(std::vector<T>& stack, T value) {
        stack.push_back(value);
        return restyle();
    }
    // Closing with nothing open still counts as understood, so a stray closing tag is not shown.
    template <typename T>
    bool pop(std::vector<T>& stack) {
        if (!stack.empty()) stack.pop_back();
        return restyle();
    }
    // Only closes the current run; the next character creates a new one, so a pair of tags with
    // nothing between them adds no run. It returns true so that tag handlers can pass it on as
    // their result.
    bool restyle() {
        open_ = false;
        return true;
    }

    // Takes a snapshot of the innermost open styles. With no align tag open the run gets -1, and
    // with no color tag open hasColor is not set here.
    RichTextRun style() const {
        RichTextRun r;
        r.size = sizes_.back();
        r.bold = bold_ > 0;
        r.italic = italic_ > 0;
        if (!colors_.empty()) {
            r.hasColor = true;
            r.color = colors_.back();
        }
        r.verticalOffset = offsets_.empty() ? 0.f : offsets_.back();
        r.align = aligns_.empty() ? -1 : aligns_.back();
        alphaApplied(r);
        return r;
    }
    // Without an open color tag only the alpha is known, so the run is marked alphaOnly and the
    // other channels are not set here.
    void alphaApplied(RichTextRun& r) const {
        if (!alphaOverride_ || r.hasColor) return;
        r.alphaOnly = true;
        r.color.a = *alphaOverride_;
    }

    // The reference holds only until the next run is appended, which is why text asks for it again
    // for each character.
    RichTextRun& current() {
        if (!open_) {
            out_.push_back(style());
            open_ = true;
        }
        return out_.back();
    }

    float base_;
    std::vector<RichTextRun>& out_;
    bool open_ = false;
    int bold_ = 0;
    int italic_ = 0;
    std::vector<float> sizes_;
    std::vector<Color> colors_;
    std::vector<float> offsets_;
    std::vector<int> aligns_;
    std::optional<float> alphaOverride_;
};

}  // namespace

// Replaces whatever out held. With richText false the tags stay as literal text, but line breaks
// are still split into runs.
void RichTextParser::parse(std::string_view text, float baseSize, bool richText,
                           std::vector<RichTextRun>& out) {
    out.clear();
    Builder b(baseSize, out);
    if (!richText) {
        b.text(text);
        return;
    }
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t open = text.find('<', i);
        if (open == std::string_view::npos) {
            b.text(text.substr(i));
            break;
        }
        b.text(text.substr(i, open - i));
        const std::size_t close = text.find('>', open + 1);
        // A second '<' before the '>' means this one was not a tag.
        const std::size_t nextOpen = text.find('<', open + 1);
        // In "a < b <i>x" the first '<' meets another one before any '>', so that single character
        // is kept as text and the scan goes on right after it.
        if (close == std::string_view::npos || (nextOpen != std::string_view::npos && nextOpen < close)) {
            b.text(text.substr(open, 1));
            i = open + 1;
            continue;
        }
        const std::string_view body = text.substr(open + 1, close - open - 1);
        if (lower(body) == "noparse") {
            // Searching a lowered copy finds the end tag in any case, and its offset fits the
            // source because lowering keeps the length. Without an end tag, everything to the end
            // of the text is literal.
            const std::size_t end = lower(text).find("</noparse>", close + 1);
            const std::size_t stop = end == std::string::npos ? text.size() : end;
            b.text(text.substr(close + 1, stop - close - 1));
            // The 10 is the length of "</noparse>".
            i = end == std::string::npos ? text.size() : end + 10;
            continue;
        }
        // A refused tag is put back whole, angle brackets included.
        if (!b.tag(body)) b.text(text.substr(open, close - open + 1));
        i = close + 1;
    }
}

// Reads '#' with 3, 4, 6 or 8 hex digits, or one of the names below in any letter case. Forms
// without alpha digits are opaque.
std::optional<Color> RichTextParser::parseColor(std::string_view v) {
    v = trim(v);
    if (!v.empty() && v.front() == '#') {
        const std::string_view hex = v.substr(1);
        // All digits are checked first, so the two helpers below do not meet the -1 of a bad
        // digit.
        for (char c : hex)
            if (hexDigit(c) < 0) return std::nullopt;
        const auto byte = [&](std::size_t at) {
            return (hexDigit(hex[at]) * 16 + hexDigit(hex[at + 1])) / 255.f;
        };
        // Multiplying by 17 doubles the digit: 'a' is 10 * 17 = 170, which is 0xaa, so "#fa0"
        // equals "#ffaa00".
        const auto nibble = [&](std::size_t at) { return hexDigit(hex[at]) * 17 / 255.f; };
        switch (hex.size()) {
            case 3:
                return Color(nibble(0), nibble(1), nibble(2), 1.f);
            case 4:
                return Color(nibble(0), nibble(1), nibble(2), nibble(3));
            case 6:
                return Color(byte(0), byte(2), byte(4), 1.f);
            case 8:
                return Color(byte(0), byte(2), byte(4), byte(6));
            default:
                return std::nullopt;
        }
    }
    struct Named {
        const char* name;
        std::uint32_t rgba;
    };
    // Packed as red, green, blue, alpha from the highest byte down, each with full alpha.
    static constexpr Named kNamed[] = {{"black", 0x000000ff},  {"white", 0xffffffff},  {"red", 0xff0000ff},
                                       {"green", 0x00ff00ff},  {"blue", 0x0000ffff},   {"yellow", 0xffff00ff},
                                       {"orange", 0xff8000ff}, {"purple", 0xa020f0ff}, {"grey", 0x808080ff},
                                       {"gray", 0x808080ff}};
    const std::string name = lower(v);
    for (const Named& n : kNamed)
        if (name == n.name) return Color::fromHex(n.rgba);
    return std::nullopt;
}

// Counts the bytes that start a code point by skipping continuation bytes, whose top two bits are
// 10. An "é" stored as two bytes counts once, while a base letter with a separate combining mark
// counts as two.
int RichTextParser::countCharacters(std::string_view utf8) {
    int n = 0;
    for (char c : utf8)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    return n;
}

// Cuts just before the start of code point number count, counted from zero, so no character is
// split. For "aéb" and 2 the cut falls at byte 3, leaving "aé". A count at or beyond the length
// returns the whole text. The result is a view into the input.
std::string_view RichTextParser::prefix(std::string_view utf8, int count) {
    if (count <= 0) return {};
    int seen = 0;
    for (std::size_t i = 0; i < utf8.size(); ++i)
        if ((static_cast<unsigned char>(utf8[i]) & 0xC0) != 0x80 && seen++ == count) return utf8.substr(0, i);
    return utf8;
}

}  // namespace engine
