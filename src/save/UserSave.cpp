/*
 * Holds the player's session count, last-played date and options, and maps them to named JSON
 * fields. WriteFields and ReadFields mirror each other, so a key changed in one must change in the
 * other or saved values are no longer found.
 */
#include "save/UserSave.h"

#include "engine/io/JsonObjectReader.h"
#include "engine/io/JsonObjectWriter.h"
#include "save/SaveDataTypes.h"
#include "save/SaveLimits.h"

namespace BrannicTools::Core::Save {

// The initialiser is there for its side effect: it registers the type without an explicit call
// elsewhere.
const bool UserSave::REGISTERED = SaveDataTypes::Add<UserSave>();

UserSave::UserSave() {
    saveConfig.fileName = "user";
    // A virtual call from a constructor runs this class's own version, not one from a further
    // derived class.
    ResetData();
}

// saveConfig is left alone, so the file name survives a reset.
void UserSave::ResetData() {
    SessionCount = 0;
    LastTimePlayed.Set(SerializedDate::Clock::now());
    GameOptions.Reset();
}

void UserSave::WriteFields(engine::JsonObjectWriter& writer) const {
    writer.writeObject("saveConfig", [&](engine::JsonObjectWriter& o) { saveConfig.Write(o); });
    writer.write("SessionCount", SessionCount);
    writer.writeObject("LastTimePlayed", [&](engine::JsonObjectWriter& o) { LastTimePlayed.Write(o); });
    writer.writeObject("GameOptions", [&](engine::JsonObjectWriter& o) { GameOptions.Write(o); });
}

void UserSave::ReadFields(engine::JsonObjectReader& reader, ReadSource source) {
    ReadConfig(reader, source, saveConfig);
    // The two bounds passed along are the range for the count: no negative number of sessions.
    reader.read("SessionCount", SessionCount, 0, SaveLimits::MAX_COUNT);
    reader.readObject("LastTimePlayed", [&](engine::JsonObjectReader& o) { LastTimePlayed.Read(o); });
    reader.readObject("GameOptions", [&](engine::JsonObjectReader& o) { GameOptions.Read(o); });
}

}  // namespace BrannicTools::Core::Save
