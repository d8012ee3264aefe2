#pragma once

#include <future>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "engine/io/Storage.h"

namespace engine {

// A small persistent key-value store (app version, stat levels and the like) kept as one JSON object in
// the data directory. Changes stay in memory until save(), which writes the file atomically. Each key holds
// one type; reading it as another type answers the default, as a missing key does.
//
// A file that cannot be read or parsed is moved aside to "<file>.corrupt" (so it can be looked at; see
// KeptCopies) and the store starts empty; entries of a type the store does not hold are skipped with a
// warning.
class Preferences {
  public:
    static constexpr const char* kDefaultFileName = "prefs.json";

    explicit Preferences(Storage storage, std::string fileName = kDefaultFileName);
    ~Preferences();
    Preferences(Preferences&&) = default;
    Preferences& operator=(Preferences&&) = default;

    int getInt(std::string_view key, int defaultValue = 0) const;
    float getFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string getString(std::string_view key, std::string_view defaultValue = {}) const;

    void setInt(std::string_view key, int value);
    // JSON has no NaN or infinity: such a value is logged and not stored.
    void setFloat(std::string_view key, float value);
    void setString(std::string_view key, std::string_view value);

    bool hasKey(std::string_view key) const;
    void deleteKey(std::string_view key);
    void deleteAll();

    // Writes the whole store; false (logged) when the file could not be written, the old file then stays.
    [[nodiscard]] bool save();
    // Writes the store as it is now, like save(), but on a thread of its own, and returns at once: for a
    // save nothing waits on (the version noted at every start), whose flush to the disk would otherwise hold
    // the start up. The next save or reload, and the store's end, wait for it first; a failure is logged.
    void saveInBackground();
    // Replaces the in-memory store with the file's contents (empty when there is no file).
    void reload();

    std::filesystem::path filePath() const { return _storage.resolve(_fileName); }

  private:
    using Value = std::variant<int, float, std::string>;

    template <class T>
    T get(std::string_view key, T defaultValue) const;
    static void keepAside(const std::filesystem::path& path, const std::string& why);
    std::string serialise() const;
    void waitForBackgroundSave();

    Storage _storage;
    std::string _fileName;
    std::map<std::string, Value, std::less<>> _values;  // sorted, so the file is stable between saves
    std::future<bool> _backgroundSave;                  // the write saveInBackground started, if any
};

}  // namespace engine
