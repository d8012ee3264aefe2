#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class JsonObjectReader;
class Resources;
}  // namespace engine

namespace Game {

class ContentErrors;

// The JSON data files of one assets folder and the reading of one file, shared by every kind of data asset.
class AssetFolder {
  public:
    struct File {
        std::string name;      // file name without ".json": the asset's name
        std::string relative;  // "data/enemies/Crab.json"
    };

    // Every *.json directly in folder, by name; empty when the folder does not exist.
    static std::vector<File> List(const engine::Resources& resources, std::string_view folder);

    // Parses the file and hands its top-level object to fill. False when the file is missing, unreadable or
    // not JSON, or when fill (or the reader) recorded an error; each problem is one line in errors.
    static bool Read(const engine::Resources& resources, std::string_view relative, ContentErrors& errors,
                     const std::function<void(engine::JsonObjectReader&)>& fill);
};

}  // namespace Game
