/*
 * Runs the load and save sequence shared by the records: a hook, the file work in
 * SerializationManager, then a second hook. SerializationManager in turn calls back into Write and
 * Read, which handle the version and pass the fields to the derived class.
 */
#include "save/SaveData.h"

#include <system_error>

#include "engine/core/Log.h"
#include "engine/io/JsonObjectReader.h"
#include "engine/io/JsonObjectWriter.h"
#include "save/SerializationManager.h"

namespace BrannicTools::Core::Save {

bool SaveData::Save() {
    // Must come before the path is taken: PlayerSave sets saveFileConfig in this hook.
    OnBeforeSave();
    const bool saved = SerializationManager::SaveToJson(
        *this, saveFileConfig.GetFilePath(), SerializationManager::ExistingFileResolveMode::Replace);
    OnAfterSave();
    return saved;
}

bool SaveData::Load() {
    OnBeforeLoad();
    const bool ok = SerializationManager::OverwriteFromJson(*this, saveFileConfig.GetFilePath());
    // A missing file counts as a failure too, so ResetData then replaces the authored values.
    if (!ok) ResetData();
    OnAfterLoad();
    return ok;
}

void SaveData::Delete() {
    // No hook runs here, so the path comes from saveFileConfig as it stands.
    const std::filesystem::path path = saveFileConfig.GetFilePath();
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return;
    std::filesystem::remove(path, ec);
    if (ec) engine::Log::error("[Save] Error deleting the file at " + path.string());
}

void SaveData::Write(engine::JsonObjectWriter& writer) const {
    writer.write("_version", _version);
    WriteFields(writer);
}

void SaveData::Read(engine::JsonObjectReader& reader, ReadSource source) {
    reader.read("_version", _version);
    ReadFields(reader, source);
}

void SaveData::ReadConfig(engine::JsonObjectReader& reader, ReadSource source, FileConfiguration& config) {
    if (source == ReadSource::AuthoredAsset) {
        reader.readObject("saveConfig", [&](engine::JsonObjectReader& o) { config.Read(o); });
        return;
    }
    FileConfiguration ignored = config;
    reader.readObject("saveConfig", [&](engine::JsonObjectReader& o) { ignored.Read(o); });
}

}  // namespace BrannicTools::Core::Save
