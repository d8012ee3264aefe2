#pragma once

#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "core/SingletonDataAsset.h"
#include "engine/core/Log.h"
#include "save/SaveData.h"

namespace BrannicTools::Core::Save {

// The registry of the game's save records, authored as the data asset "SaveMaster": which records exist,
// in load order, with their authored values and file locations.
class SaveMaster : public SingletonDataAsset<SaveMaster> {
  public:
    static constexpr const char* FILENAME = "SaveMaster";

    SaveMaster() = default;
    SaveMaster(const SaveMaster&) = delete;
    SaveMaster& operator=(const SaveMaster&) = delete;
    ~SaveMaster() override;

    const std::vector<std::unique_ptr<SaveData>>& Saves() const { return _saves; }
    // Adds a record to the list (authoring, tests).
    SaveData& AddSave(std::unique_ptr<SaveData> save);

    // Loads every record of the instance, in list order.
    static void LoadAll();

    // The record of exactly class T (a subclass does not match); nothing, logged, when the list has none.
    template <typename T>
    static T* GetSave();

    void Initialize() override;
    // "_saves": a list of records, each naming its class in "type" beside its authored fields.
    void Read(engine::JsonObjectReader& reader) override;

    static const bool REGISTERED;

  private:
    std::vector<std::unique_ptr<SaveData>> _saves;
    static inline std::unordered_map<std::type_index, SaveData*> _fastSaveAccess;
};

template <typename T>
T* SaveMaster::GetSave() {
    const auto cached = _fastSaveAccess.find(std::type_index(typeid(T)));
    if (cached != _fastSaveAccess.end()) return dynamic_cast<T*>(cached->second);
    if (SaveMaster* master = Instance()) {
        for (const auto& save : master->_saves) {
            if (typeid(*save) != typeid(T)) continue;
            _fastSaveAccess[std::type_index(typeid(T))] = save.get();
            return static_cast<T*>(save.get());
        }
    }
    engine::Log::error(std::string("Missing save ") + T::TYPE_NAME);
    return nullptr;
}

}  // namespace BrannicTools::Core::Save
