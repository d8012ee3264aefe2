#pragma once

#include "save/FileConfiguration.h"
#include "save/GameOptionData.h"
#include "save/SaveData.h"
#include "save/SerializedDate.h"

namespace BrannicTools::Core::Save {

// What the game knows of the person playing: how many sessions, when they last played, their options.
class UserSave : public SaveData {
  public:
    static constexpr const char* TYPE_NAME = "UserSave";

    UserSave();

    const char* TypeName() const override { return TYPE_NAME; }
    void ResetData() override;
    void OnBeforeSave() override { saveFileConfig = saveConfig; }
    void OnBeforeLoad() override { saveFileConfig = saveConfig; }

    FileConfiguration saveConfig;
    int SessionCount = 0;
    SerializedDate LastTimePlayed;
    GameOptionData GameOptions;

    static const bool REGISTERED;

  protected:
    void WriteFields(engine::JsonObjectWriter& writer) const override;
    void ReadFields(engine::JsonObjectReader& reader, ReadSource source) override;
};

}  // namespace BrannicTools::Core::Save
