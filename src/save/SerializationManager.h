#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace BrannicTools::Core::Save {

class SaveData;

// Reads and writes save records as JSON files.
//
// A save is the player's progress, so the files are handled with more care than a plain write: a record
// is written to a temporary file, flushed and renamed over the old one (a crash or a full disk leaves
// the old file, never a torn one), and a file that cannot be read (a link, a FIFO, broken JSON) is moved
// aside to "<file>.corrupt" (engine::KeptCopies keeps a few generations) before the record falls back to
// its defaults, so the next save does not destroy the only copy.
class SerializationManager {
  public:
    enum class ExistingFileResolveMode { Replace = 0, Increment = 1, Ignore = 2 };
    enum class SaveFormat { Json = 0, Binary = 1 };

    // Replace writes over filePath; Increment writes "<name> (n).<ext>" beside it when it exists; Ignore
    // refuses to touch an existing file. False (logged) when nothing was written.
    [[nodiscard]] static bool SaveToJson(const SaveData& data, const std::filesystem::path& filePath,
                                         ExistingFileResolveMode mode = ExistingFileResolveMode::Replace);

    // Overwrites data with the file's values. False without a file (silently) and for a file that cannot
    // be read, is not JSON or holds a value of the wrong type or out of range (logged; the file is moved
    // aside and data keeps the values it had).
    [[nodiscard]] static bool OverwriteFromJson(SaveData& data, const std::filesystem::path& filePath);
    // What OverwriteFromJson would read, leaving the disk alone (a bad file is not moved aside): false when
    // there is no readable file or it holds a bad value, data then keeps its values.
    [[nodiscard]] static bool PeekFromJson(SaveData& data, const std::filesystem::path& filePath);
    // The same reading from JSON text that came from elsewhere, all or nothing: false with the reason in
    // error (naming origin) when the text is not JSON or holds a value of the wrong type or out of range.
    [[nodiscard]] static bool OverwriteFromText(SaveData& data, const std::string& text,
                                                const std::string& origin, std::string& error);

    // The record as compact JSON; nothing (with the reason in error) when a value cannot be written.
    static std::optional<std::string> ToJson(const SaveData& data, std::string* error = nullptr);

  private:
    static std::optional<std::filesystem::path> ResolvePath(const std::filesystem::path& filePath,
                                                            ExistingFileResolveMode mode);
    static void KeepCorruptCopy(const std::filesystem::path& filePath);
};

}  // namespace BrannicTools::Core::Save
