/*
 * Collects the faults of a content load as finished text lines. Add builds each line from the file
 * label, an optional key and the reason, and the reader's errors go through it too, so they share
 * one format.
 */
#include "game/data/ContentErrors.h"

#include "engine/io/JsonReader.h"

namespace Game {

ContentErrors::ContentErrors(std::string rootLabel) : _rootLabel(std::move(rootLabel)) {}

std::string ContentErrors::FileLabel(std::string_view relative) const {
    // Without a root label the path stands alone, with no leading slash.
    if (_rootLabel.empty()) return std::string(relative);
    return _rootLabel + "/" + std::string(relative);
}

void ContentErrors::Add(std::string_view relative, std::string_view key, std::string_view reason) {
    std::string line = FileLabel(relative);
    line += ": ";
    // A fault of the whole file has no key part: "assets/data/enemies/Crab.json: the file is
    // missing".
    if (!key.empty()) {
        line += key;
        line += ": ";
    }
    line += reason;
    _lines.push_back(std::move(line));
}

void ContentErrors::AddReaderErrors(std::string_view relative, const engine::JsonReader& reader) {
    for (const engine::JsonError& error : reader.errors()) Add(relative, error.path, error.reason);
}

void ContentErrors::Append(const ContentErrors& other) {
    // The lines are copied as they are and keep the label of the collector that made them.
    _lines.insert(_lines.end(), other._lines.begin(), other._lines.end());
}

}  // namespace Game
