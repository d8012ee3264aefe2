#pragma once

#include "save/FileConfiguration.h"

namespace engine {
class JsonObjectReader;
class JsonObjectWriter;
}  // namespace engine

namespace BrannicTools::Core::Save {

// Base of every saved record: one instance per record class, edited in place during the run and written
// whole, as one JSON file, by Save(). The file's keys are `_version` and then the record's own fields in
// declaration order.
class SaveData {
  public:
    static constexpr const char* defaultSaveExtension = "save";
    static constexpr const char* defaultSaveSubFolder = "";

    // Where the data comes from: an authored asset may say where its file lives; a save file may not.
    enum class ReadSource { AuthoredAsset, SaveFile };

    SaveData() = default;
    SaveData(const SaveData&) = default;
    SaveData& operator=(const SaveData&) = default;
    virtual ~SaveData() = default;

    // Writes the record's file. False (logged with the path) when nothing could be written; the previous
    // file is then still intact.
    [[nodiscard]] bool Save();
    // Reads the record's file over the in-memory values; true when a file was read. Without a readable
    // file the record takes its defaults.
    [[nodiscard]] bool Load();
    // Removes the record's file (authoring tools).
    void Delete();

    // The class name, as the save registry and messages know it.
    virtual const char* TypeName() const = 0;

    // The defaults of a record that has no readable file.
    virtual void ResetData() {}
    virtual void OnBeforeSave() {}
    virtual void OnAfterSave() {}
    virtual void OnBeforeLoad() {}
    virtual void OnAfterLoad() {}

    // The whole record: `_version` first, then the fields.
    void Write(engine::JsonObjectWriter& writer) const;
    // Overwrites the fields present in the data; bad values are recorded in the reader.
    void Read(engine::JsonObjectReader& reader, ReadSource source);

    int Version() const { return _version; }
    void SetVersion(int version) { _version = version; }

    FileConfiguration saveFileConfig;

  protected:
    virtual void WriteFields(engine::JsonObjectWriter& writer) const = 0;
    virtual void ReadFields(engine::JsonObjectReader& reader, ReadSource source) = 0;

    // Reads a record's `saveConfig`. From a save file it is checked like any other value and then dropped:
    // a file must never choose where its record is written.
    static void ReadConfig(engine::JsonObjectReader& reader, ReadSource source, FileConfiguration& config);

  private:
    // Authored and carried through the files unchanged; no code reads it.
    int _version = 0;
};

}  // namespace BrannicTools::Core::Save
