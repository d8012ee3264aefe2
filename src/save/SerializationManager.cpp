#include "save/SerializationManager.h"

#include <system_error>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/io/JsonReader.h"
#include "engine/io/JsonWriter.h"
#include "engine/io/KeptCopies.h"
#include "engine/io/SafeFile.h"
#include "engine/io/Storage.h"
#include "save/FileConfiguration.h"
#include "save/SaveData.h"

namespace BrannicTools::Core::Save {
namespace fs = std::filesystem;
namespace {

// The run's storage, so every file operation goes through the one place that knows how to write safely.
// Save paths are absolute by then, so the fallback's own directory never matters.
const engine::Storage& RunStorage() {
    if (engine::Engine* engine = engine::Engine::currentOrNull())
        if (const engine::Storage* storage = engine->services().get<engine::Storage>()) return *storage;
    static const engine::Storage fallback(fs::path("."));
    return fallback;
}

// Anything at the path itself: a dangling link or a FIFO in place of a save is there and must be reported
// and kept aside, not taken for a first run.
bool Exists(const fs::path& path) {
    return engine::SafeFile::present(path);
}

void LogLoadError(const fs::path& filePath) {
    engine::Log::error("[Save] Error, fail to load file at " + filePath.string());
}

}  // namespace

std::optional<std::string> SerializationManager::ToJson(const SaveData& data, std::string* error) {
    engine::JsonWriter writer;
    engine::JsonObjectWriter root = writer.root();
    data.Write(root);
    if (!writer.ok()) {
        if (error) *error = writer.errorText();
        return std::nullopt;
    }
    return writer.dump();
}

std::optional<fs::path> SerializationManager::ResolvePath(const fs::path& filePath,
                                                          ExistingFileResolveMode mode) {
    switch (mode) {
        case ExistingFileResolveMode::Replace:
            return filePath;
        case ExistingFileResolveMode::Ignore:
            if (!Exists(filePath)) return filePath;
            break;
        case ExistingFileResolveMode::Increment: {
            if (!Exists(filePath)) return filePath;
            const std::string stem = filePath.stem().string();
            const std::string extension = filePath.extension().string();
            for (int n = 1; n < 10000; ++n) {
                fs::path candidate =
                    filePath.parent_path() / (stem + " (" + std::to_string(n) + ")" + extension);
                if (!Exists(candidate)) return candidate;
            }
            break;
        }
    }
    engine::Log::error("[Save] Error, can not solve conflict with file path name " + filePath.string());
    return std::nullopt;
}

bool SerializationManager::SaveToJson(const SaveData& data, const fs::path& filePath,
                                      ExistingFileResolveMode mode) {
    const engine::Storage& storage = RunStorage();
    if (!storage.createDirectories(filePath.parent_path())) {
        engine::Log::error("[Save] Error, fail to write file at " + filePath.string());
        return false;
    }
    const std::optional<fs::path> target = ResolvePath(filePath, mode);
    if (!target) return false;

    std::string error;
    const std::optional<std::string> text = ToJson(data, &error);
    if (!text) {
        // A NaN or infinity cannot be JSON; writing the rest would silently lose the field, so the old
        // file is kept instead.
        engine::Log::error("[Save] Error, fail to write file at " + target->string() + ": " + error);
        return false;
    }
    if (!storage.writeAtomic(*target, *text)) {
        engine::Log::error("[Save] Error, fail to write file at " + target->string());
        return false;
    }
    return true;
}

void SerializationManager::KeepCorruptCopy(const fs::path& filePath) {
    std::string error;
    const std::optional<fs::path> copy = engine::KeptCopies::Keep(filePath, error);
    if (!copy) {
        engine::Log::error("[Save] cannot keep the unreadable file " + filePath.string() +
                           " aside: " + error);
        return;
    }
    engine::Log::warning("[Save] kept the unreadable file as " + copy->string());
}

bool SerializationManager::OverwriteFromJson(SaveData& data, const fs::path& filePath) {
    const engine::Storage& storage = RunStorage();
    // Leftovers of a write that was cut short; the file itself is whole, the rename never happened.
    storage.cleanStaleTemporaries(filePath.parent_path());
    if (!Exists(filePath)) return false;

    const std::optional<std::string> text = storage.readText(filePath);
    if (!text) {
        LogLoadError(filePath);
        KeepCorruptCopy(filePath);
        return false;
    }

    std::string error;
    if (OverwriteFromText(data, *text, filePath.string(), error)) return true;
    LogLoadError(filePath);
    engine::Log::error("[Save] " + error);
    KeepCorruptCopy(filePath);
    return false;
}

bool SerializationManager::PeekFromJson(SaveData& data, const fs::path& filePath) {
    if (!Exists(filePath)) return false;
    const std::optional<std::string> text = RunStorage().readText(filePath);
    std::string error;
    return text && OverwriteFromText(data, *text, filePath.string(), error);
}

bool SerializationManager::OverwriteFromText(SaveData& data, const std::string& text,
                                             const std::string& origin, std::string& error) {
    // Reading overwrites in place, so a text that turns out bad halfway must not leave half its values
    // behind: the record is put back from this copy.
    const std::optional<std::string> before = ToJson(data);

    engine::JsonReader reader(origin);
    if (reader.parse(text)) {
        engine::JsonObjectReader root = reader.root();
        data.Read(root, SaveData::ReadSource::SaveFile);
    }
    if (reader.ok()) return true;

    error = reader.errorText();
    if (before) {
        engine::JsonReader restore("restore");
        if (restore.parse(*before)) {
            engine::JsonObjectReader root = restore.root();
            data.Read(root, SaveData::ReadSource::SaveFile);
        }
    }
    return false;
}

}  // namespace BrannicTools::Core::Save
