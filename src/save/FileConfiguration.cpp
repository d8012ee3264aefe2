/*
 * Builds the path of a save file from its mode, directory, name and extension, and stores those
 * four settings as JSON. The path is worked out anew on each call, so it follows a change of the
 * fields or of the engine's storage.
 */
#include "save/FileConfiguration.h"

#include <utility>

#include "engine/core/Engine.h"
#include "engine/io/JsonObjectReader.h"
#include "engine/io/JsonObjectWriter.h"
#include "engine/io/Storage.h"

namespace BrannicTools::Core::Save {

FileConfiguration::FileConfiguration(DirectoryMode mode, std::string dir, std::string name,
                                     std::string extension)
    : directoryMode(mode),
      directory(std::move(dir)),
      fileName(std::move(name)),
      fileExtension(std::move(extension)) {}

// Falls through to the default both when no engine runs and when the engine has no storage.
std::filesystem::path FileConfiguration::PersistentDataPath() {
    if (engine::Engine* engine = engine::Engine::currentOrNull())
        if (engine::Storage* storage = engine->services().get<engine::Storage>()) return storage->dataDir();
    return engine::Storage::defaultDataDir();
}

std::filesystem::path FileConfiguration::fileDirectory() const {
    if (directoryMode == DirectoryMode::RelativeToPersistentDataPath) {
        const std::filesystem::path base = PersistentDataPath();
        // Appending an empty path would leave a trailing separator on the base.
        return directory.empty() ? base : base / directory;
    }
    return directory;
}

std::filesystem::path FileConfiguration::GetFilePath() const {
    // The dot is added here, so fileExtension is kept without one: "mySave" and "save" give
    // "mySave.save".
    return fileDirectory() / (fileName + "." + fileExtension);
}

void FileConfiguration::Write(engine::JsonObjectWriter& writer) const {
    writer.write("directoryMode", directoryMode);
    writer.write("directory", directory);
    writer.write("fileName", fileName);
    writer.write("fileExtension", fileExtension);
}

void FileConfiguration::Read(engine::JsonObjectReader& reader) {
    // The bounds are the first and last modes; a mode added after FullPath needs the upper one
    // moved.
    reader.read("directoryMode", directoryMode, DirectoryMode::RelativeToPersistentDataPath,
                DirectoryMode::FullPath);
    reader.read("directory", directory);
    reader.read("fileName", fileName);
    reader.read("fileExtension", fileExtension);
}

}  // namespace BrannicTools::Core::Save
