/*
 * Builds the record list from the authored asset and loads the records' files in list order. Read
 * creates the records through SaveDataTypes, LoadAll then reads their files over them, and GetSave
 * caches pointers into the list, so a step that replaces the list must also clear the cache.
 */
#include "save/SaveMaster.h"

#include "core/SingletonDataAssetRegistry.h"
#include "engine/io/JsonObjectReader.h"
#include "save/SaveDataTypes.h"

namespace BrannicTools::Core::Save {

const bool SaveMaster::REGISTERED = Core::SingletonDataAssetRegistry::Add<SaveMaster>();

SaveMaster::~SaveMaster() {
    // The cache points into this list.
    if (Instance() == this) _fastSaveAccess.clear();
}

SaveData& SaveMaster::AddSave(std::unique_ptr<SaveData> save) {
    _saves.push_back(std::move(save));
    return *_saves.back();
}

void SaveMaster::LoadAll() {
    SaveMaster* master = Instance();
    if (!master) return;
    // The result can be dropped because a record that fails to load has already reset itself.
    for (const auto& save : master->_saves) static_cast<void>(save->Load());
}

void SaveMaster::Initialize() {
    _fastSaveAccess.clear();
    SingletonDataAsset<SaveMaster>::Initialize();
}

void SaveMaster::Read(engine::JsonObjectReader& reader) {
    std::vector<std::unique_ptr<SaveData>> saves;
    const bool read = reader.readObjects("_saves", saves, [](engine::JsonObjectReader& element, auto& save) {
        std::string type;
        element.require("type");
        if (!element.read("type", type)) return;
        save = SaveDataTypes::Create(type);
        if (!save) {
            // The other records still load; the game asking for this one is told it is missing.
            engine::Log::error("[Save] Unknown save record \"" + type + "\" in " + FILENAME + ", skipped");
            return;
        }
        save->Read(element, SaveData::ReadSource::AuthoredAsset);
    });
    // The new list was built apart from _saves, so a failed read leaves the current records and
    // cache in place.
    if (!read) return;
    // Skipped elements are still null here, and GetSave dereferences the entries it walks.
    std::erase(saves, nullptr);
    _saves = std::move(saves);
    _fastSaveAccess.clear();
}

}  // namespace BrannicTools::Core::Save
