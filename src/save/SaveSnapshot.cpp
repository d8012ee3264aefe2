/*
 * Copies save records out as JSON text and writes such text back as save files. Both directions
 * work on copies made from the registry's records, so the live records are not changed. Capture
 * reads each copy's file and serializes the result; Restore passes its entries through Loaded,
 * which applies the loading checks, and only then writes. Capture has to run before the records
 * load, while they still hold their authored values.
 */
#include "save/SaveSnapshot.h"

#include <algorithm>
#include <filesystem>
#include <optional>

#include "engine/io/JsonObjectReader.h"
#include "engine/io/JsonReader.h"
#include "save/FileConfiguration.h"
#include "save/SaveData.h"
#include "save/SaveDataTypes.h"
#include "save/SaveMaster.h"
#include "save/SerializationManager.h"

namespace BrannicTools::Core::Save {
namespace fs = std::filesystem;
namespace {

// The registry's first record of that class: the one SaveMaster::GetSave hands out.
const SaveData* RegistryRecord(std::string_view type) {
    if (const SaveMaster* master = SaveMaster::Instance()) {
        for (const auto& save : master->Saves())
            if (type == save->TypeName()) return save.get();
    }
    return nullptr;
}

// A record of the same class with the registry record's values (authored, before anything loads), ready to
// load: it knows where its file is, as loading asks it first.
std::unique_ptr<SaveData> CopyOf(const SaveData& record) {
    std::unique_ptr<SaveData> copy = SaveDataTypes::Create(record.TypeName());
    if (!copy) return nullptr;
    if (const std::optional<std::string> authored = SerializationManager::ToJson(record)) {
        // As authored values, so the record's own idea of its file comes along.
        engine::JsonReader reader(std::string("authored ") + record.TypeName());
        if (reader.parse(*authored)) {
            engine::JsonObjectReader root = reader.root();
            copy->Read(root, SaveData::ReadSource::AuthoredAsset);
        }
    }
    // Not part of the JSON, so it is copied separately; for a record such as PlayerSave,
    // OnBeforeLoad then sets it again from the saveConfig just read.
    copy->saveFileConfig = record.saveFileConfig;
    copy->OnBeforeLoad();
    return copy;
}

// Works on the path text alone. Against /data, /data/a/x gives a/x and is inside, while /data2/x
// gives ../data2/x and is not, though the names share a prefix. Normalizing first turns /data/../x
// into /x.
bool Inside(const fs::path& file, const fs::path& dir) {
    const fs::path relative = file.lexically_normal().lexically_relative(dir.lexically_normal());
    return !relative.empty() && *relative.begin() != ".." && relative.is_relative();
}

bool IsTypeName(std::string_view type) {
    return !type.empty() && std::all_of(type.begin(), type.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
    });
}

}  // namespace

SaveSnapshot SaveSnapshot::Capture() {
    SaveSnapshot snapshot;
    const SaveMaster* master = SaveMaster::Instance();
    if (!master) return snapshot;
    for (const auto& record : master->Saves()) {
        // A second record of one class is never the one the game asks for.
        if (RegistryRecord(record->TypeName()) != record.get()) continue;
        std::unique_ptr<SaveData> copy = CopyOf(*record);
        if (!copy || !SerializationManager::PeekFromJson(*copy, copy->saveFileConfig.GetFilePath())) continue;
        // The whole copy is written out, not the file's own text, so fields the file lacks appear
        // with their authored values.
        if (std::optional<std::string> json = SerializationManager::ToJson(*copy))
            snapshot._records.push_back({record->TypeName(), std::move(*json)});
    }
    return snapshot;
}

// Checks only the name's form and that it is new; an unknown class or bad JSON shows up later, in
// Loaded.
bool SaveSnapshot::Add(std::string type, std::string json, std::string& error) {
    if (!IsTypeName(type)) {
        error = "'" + type + "' is not a save record name";
        return false;
    }
    if (std::any_of(_records.begin(), _records.end(), [&](const Record& r) { return r.type == type; })) {
        error = "save record " + type + " given twice";
        return false;
    }
    _records.push_back({std::move(type), std::move(json)});
    return true;
}

std::unique_ptr<SaveData> SaveSnapshot::Loaded(std::string_view type, std::string& error) const {
    const SaveData* record = RegistryRecord(type);
    // A class missing from the registry and one without a factory end in the same error.
    std::unique_ptr<SaveData> copy = record ? CopyOf(*record) : nullptr;
    if (!copy) {
        error = "this game keeps no save record " + std::string(type);
        return nullptr;
    }
    const auto it =
        std::find_if(_records.begin(), _records.end(), [&](const Record& r) { return r.type == type; });
    if (it == _records.end()) {
        copy->ResetData();  // as loading does without a file
        return copy;
    }
    // Read as a save file, so a saveConfig in the text cannot move a record that reads it through
    // ReadConfig.
    if (!SerializationManager::OverwriteFromText(*copy, it->json, "save record " + it->type, error))
        return nullptr;
    return copy;
}

bool SaveSnapshot::Restore(std::string& error) const {
    const fs::path dataDir = FileConfiguration::PersistentDataPath();
    std::vector<std::unique_ptr<SaveData>> checked;
    for (const Record& record : _records) {
        std::unique_ptr<SaveData> loaded = Loaded(record.type, error);
        if (!loaded) return false;
        const fs::path file = loaded->saveFileConfig.GetFilePath();
        if (!Inside(file, dataDir)) {
            error = "save record " + record.type + " lives at " + file.string() +
                    ", outside the data directory " + dataDir.string();
            return false;
        }
        checked.push_back(std::move(loaded));
    }
    // A failed write stops the loop with the earlier records already on disk; the all-or-nothing
    // rule covers the checks above.
    for (const auto& record : checked) {
        const fs::path file = record->saveFileConfig.GetFilePath();
        // Does not go through Save(), so no save hooks run; the path was settled when CopyOf
        // called OnBeforeLoad.
        if (!SerializationManager::SaveToJson(*record, file)) {
            error = "cannot write " + file.string();
            return false;
        }
    }
    return true;
}

}  // namespace BrannicTools::Core::Save
