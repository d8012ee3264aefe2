#pragma once

#include <filesystem>
#include <string>

namespace engine {
class JsonObjectReader;
class JsonObjectWriter;
}  // namespace engine

namespace BrannicTools::Core::Save {

// Where one save record's file lives: a directory (inside the per-user data directory, or absolute) and
// a file name with its extension.
struct FileConfiguration {
    enum class DirectoryMode { RelativeToPersistentDataPath = 0, FullPath = 1 };

    DirectoryMode directoryMode = DirectoryMode::RelativeToPersistentDataPath;
    std::string directory;
    std::string fileName = "mySave";
    std::string fileExtension = "save";

    FileConfiguration() = default;
    FileConfiguration(DirectoryMode mode, std::string dir, std::string name, std::string extension);

    // The per-user data directory of this run: the engine's storage (so --data-dir moves the saves), or
    // the platform's default when no storage is provided.
    static std::filesystem::path PersistentDataPath();

    std::filesystem::path fileDirectory() const;
    std::filesystem::path GetFilePath() const;

    void Write(engine::JsonObjectWriter& writer) const;
    void Read(engine::JsonObjectReader& reader);

    bool operator==(const FileConfiguration&) const = default;
};

}  // namespace BrannicTools::Core::Save
