/*
 * Finds the JSON files lying directly in one assets folder and runs one file through existence
 * check, read, parse and a caller's fill function. List supplies the relative paths that Read
 * takes, and Read turns each failure into lines of the caller's ContentErrors. Neither keeps state
 * between calls.
 */
#include "game/data/AssetFolder.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "engine/io/JsonReader.h"
#include "engine/io/Resources.h"
#include "game/data/ContentErrors.h"

namespace Game {

// The error_code overloads report through error instead of throwing, so a missing folder ends the
// loop before its first pass and gives an empty list.
std::vector<AssetFolder::File> AssetFolder::List(const engine::Resources& resources,
                                                 std::string_view folder) {
    std::vector<File> files;
    std::error_code error;
    const std::filesystem::path directory = resources.root() / std::filesystem::path(folder);
    for (std::filesystem::directory_iterator it(directory, error), end; !error && it != end;
         it.increment(error)) {
        const std::filesystem::path& path = it->path();
        // The extension is compared exactly, so "Crab.JSON" is skipped.
        if (path.extension() != ".json" || !it->is_regular_file(error)) continue;
        const std::string name = path.stem().string();
        const std::string relative = std::string(folder) + "/" + path.filename().string();
        if (name.empty() || !engine::Resources::isSafeName(relative)) continue;
        files.push_back({name, relative});
    }
    // Directory order is unspecified; sorting gives the same order on each machine.
    std::sort(files.begin(), files.end(), [](const File& a, const File& b) { return a.name < b.name; });
    return files;
}

bool AssetFolder::Read(const engine::Resources& resources, std::string_view relative, ContentErrors& errors,
                       const std::function<void(engine::JsonObjectReader&)>& fill) {
    // Looked up first so that a missing file and an unreadable one get different messages.
    if (!resources.find(relative)) {
        errors.Add(relative, "", "the file is missing");
        return false;
    }
    const std::optional<std::string> text = resources.readText(relative);
    if (!text) {
        errors.Add(relative, "", "the file cannot be read");
        return false;
    }
    engine::JsonReader reader(errors.FileLabel(relative));
    if (reader.parse(*text)) {
        engine::JsonObjectReader root = reader.root();
        // Asked again because taking the root may itself record an error; fill then does not run.
        if (reader.ok()) fill(root);
    }
    // Only errors recorded in the reader count here: a fill that writes straight to errors still
    // gets true.
    if (reader.ok()) return true;
    errors.AddReaderErrors(relative, reader);
    return false;
}

}  // namespace Game
