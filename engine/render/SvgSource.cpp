/*
 * Loads an SVG file and decides by a light text scan, without an XML parser, whether it may be
 * rasterised. Load reads the file under the byte limit and passes the text to Problem, which runs
 * its checks in order and returns the first failure as a phrase. The root tag found there feeds
 * the size check, while the element count covers the whole text. Callers get either the text or a
 * problem.
 */
#include "engine/render/SvgSource.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/io/SafeFile.h"

namespace engine {
namespace {

// A positive number at the start of an attribute value ("540", "12.5px").
float leadingNumber(std::string_view value) {
    const std::string text(value);
    char* end = nullptr;
    const float v = std::strtof(text.c_str(), &end);
    // Text with no leading number, or an infinite one, becomes 0, while "12.5px" gives 12.5. A
    // negative number passes through, so callers test for above zero.
    return end != text.c_str() && std::isfinite(v) ? v : 0.f;
}

// The value of attribute name inside an element's start tag, or empty.
std::string_view attribute(std::string_view tag, std::string_view name) {
    for (std::size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
        const bool wordStart = at > 0 && std::isspace(static_cast<unsigned char>(tag[at - 1]));
        std::size_t i = at + name.size();
        while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
        // The name must follow white space and lead to an equals sign, so a search for width
        // passes over stroke-width and goes on to the next match.
        if (!wordStart || i >= tag.size() || tag[i] != '=') continue;
        ++i;
        while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
        if (i >= tag.size() || (tag[i] != '"' && tag[i] != '\'')) continue;
        const std::size_t end = tag.find(tag[i], i + 1);
        if (end == std::string_view::npos) return {};
        return tag.substr(i + 1, end - i - 1);
    }
    return {};
}

// Whether the root element's start tag states a size (width and height, or a view box).
bool declaresSize(std::string_view tag) {
    if (leadingNumber(attribute(tag, "width")) > 0.f && leadingNumber(attribute(tag, "height")) > 0.f)
        return true;
    const std::string box(attribute(tag, "viewBox"));
    float x = 0, y = 0, w = 0, h = 0;
    // Both "0 0 24 24" and "0,0,24,24" fill four numbers. The separators are matched but not
    // stored, so they don't add to the count of 4; "0 0 24" stops at 3 and is refused.
    return std::sscanf(box.c_str(), "%f%*[ ,]%f%*[ ,]%f%*[ ,]%f", &x, &y, &w, &h) == 4 && w > 0.f && h > 0.f;
}

// Start tags of elements: "<" followed by a letter (not "</", "<!--" or "<?xml").
std::size_t countElements(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t at = text.find('<'); at != std::string_view::npos; at = text.find('<', at + 1))
        if (at + 1 < text.size() && std::isalpha(static_cast<unsigned char>(text[at + 1]))) ++count;
    return count;
}

// The start tag of the root <svg> element, empty when there is none.
std::string_view rootTag(std::string_view text) {
    for (std::size_t at = text.find("<svg"); at != std::string_view::npos; at = text.find("<svg", at + 1)) {
        const std::size_t after = at + 4;
        if (after < text.size() && !std::isspace(static_cast<unsigned char>(text[after])) &&
            text[after] != '>')
            continue;  // "<svgx"
        // The slice leaves out the closing bracket, and a tag that never closes counts as no root.
        const std::size_t close = text.find('>', at);
        if (close == std::string_view::npos) return {};
        return text.substr(at, close - at);
    }
    return {};
}

}  // namespace

std::optional<std::string> SvgSource::Problem(std::string_view text) {
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) return "is empty";
    if (text.size() > MAX_BYTES)
        return "is too large (" + std::to_string(text.size()) + " bytes, at most " +
               std::to_string(MAX_BYTES) + ")";
    const std::string_view tag = rootTag(text);
    if (tag.empty()) return "is not SVG (no <svg> element)";
    if (!declaresSize(tag)) return "states no width and height or viewBox";
    const std::size_t elements = countElements(text);
    if (elements > MAX_ELEMENTS)
        return "is too complex (" + std::to_string(elements) + " elements, at most " +
               std::to_string(MAX_ELEMENTS) + ")";
    return std::nullopt;
}

SvgSource::Loaded SvgSource::Load(const std::filesystem::path& path) {
    Loaded loaded;
    SafeFile::Read read = SafeFile::readAll(path, MAX_BYTES, SafeFile::Links::Follow);
    if (!read.text) {
        loaded.problem = read.missing ? std::string("is missing") : "cannot be read: " + read.reason;
        return loaded;
    }
    if (const std::optional<std::string> problem = Problem(*read.text)) {
        loaded.problem = *problem;
        return loaded;
    }
    // The text can be moved out now: Problem only viewed it, and any message it returned owns its
    // own string.
    loaded.text = std::move(*read.text);
    return loaded;
}

}  // namespace engine
