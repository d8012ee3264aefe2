/*
 * Converts a save snapshot to the tagged lines of a recording and back. Lines writes one line per
 * record; Read loads a file within a size limit and passes its text to Parse, which rebuilds the
 * snapshot record by record and stops with an error at the first damaged line.
 */
#include "app/RecordedSave.h"

#include <cassert>

#include "engine/input/ScriptedInput.h"
#include "engine/io/SafeFile.h"

namespace app {

using BrannicTools::Core::Save::SaveSnapshot;

std::string RecordedSave::Lines(const SaveSnapshot& save) {
    std::string lines;
    for (const SaveSnapshot::Record& record : save.Records()) {
        // Compact JSON escapes every line break inside its strings.
        assert(record.json.find_first_of("\r\n") == std::string::npos);
        lines += std::string(TAG) + " " + record.type + " " + record.json + "\n";
    }
    return lines;
}

std::optional<SaveSnapshot> RecordedSave::Parse(std::string_view text, std::string& error) {
    error.clear();
    SaveSnapshot save;
    // Starting at the first line break skips the header line. A text without one yields an empty
    // snapshot, not an error.
    std::size_t start = text.find('\n');
    int lineNumber = 1;
    // At the top of each round start is the line break before the next line, so a break that ends
    // the text starts no further line.
    while (start != std::string_view::npos && start + 1 < text.size()) {
        ++start;
        ++lineNumber;
        const std::size_t end = text.find('\n', start);
        std::string_view line = text.substr(start, end == std::string_view::npos ? text.npos : end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        // The first line without the tag ends the block; a tagged line further down is not looked
        // at.
        if (!line.starts_with(TAG)) break;
        auto fail = [&](const std::string& why) {
            error = "save line " + std::to_string(lineNumber) + ": " + why;
            return std::nullopt;
        };
        line.remove_prefix(TAG.size());
        if (line.empty() || line.front() != ' ') return fail("expected '#save CLASS JSON'");
        line.remove_prefix(1);
        // The first space parts class from JSON, so spaces inside the JSON are kept: 'PlayerSave
        // {"a": 1}' gives the class PlayerSave and the object {"a": 1}.
        const std::size_t space = line.find(' ');
        if (space == std::string_view::npos || space + 1 >= line.size() || line[space + 1] != '{')
            return fail("expected '#save CLASS JSON' with a JSON object");
        // Add leaves its reason in error, and fail puts the line number in front; the new text is
        // complete before it replaces the old one.
        if (!save.Add(std::string(line.substr(0, space)), std::string(line.substr(space + 1)), error))
            return fail(error);
        start = end;
    }
    return save;
}

std::optional<SaveSnapshot> RecordedSave::Read(const std::filesystem::path& file, std::string& error) {
    error.clear();
    engine::SafeFile::Read read =
        engine::SafeFile::readAll(file, engine::ScriptedInput::MAX_BYTES, engine::SafeFile::Links::Follow);
    if (!read.text) {
        error = "cannot read " + file.string() + ": " +
                (read.missing ? std::string("no such file") : read.reason);
        return std::nullopt;
    }
    return Parse(*read.text, error);
}

}  // namespace app
