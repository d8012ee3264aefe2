/*
 * Holds typed values in a sorted map and moves them to and from a JSON file as a whole. The
 * constructor fills the map through reload(); getters and setters touch memory only. Both save
 * paths turn the map into text with serialise() and hand it to Storage. They, reload() and the
 * destructor first wait for a pending background write, so a store's writes land in the order they
 * were asked for.
 */
#include "engine/io/Preferences.h"

#include <cfloat>
#include <cmath>
#include <future>
#include <limits>
#include <system_error>
#include <utility>

#include "engine/io/IoLog.h"
#include "engine/io/JsonCodec.h"
#include "engine/io/KeptCopies.h"
#include "engine/io/SafeFile.h"
#include "engine/io/TextFile.h"

namespace engine {

namespace fs = std::filesystem;

Preferences::Preferences(Storage storage, std::string fileName)
    : _storage(std::move(storage)), _fileName(std::move(fileName)) {
    reload();
}

Preferences::~Preferences() {
    waitForBackgroundSave();
}

// get_if matches the exact stored type and converts nothing: a key holding the int 3 answers
// getFloat() with the default, not 3.0.
template <class T>
T Preferences::get(std::string_view key, T defaultValue) const {
    const auto it = _values.find(key);
    if (it == _values.end()) return defaultValue;
    const T* value = std::get_if<T>(&it->second);
    return value != nullptr ? *value : defaultValue;
}

int Preferences::getInt(std::string_view key, int defaultValue) const {
    return get<int>(key, defaultValue);
}

float Preferences::getFloat(std::string_view key, float defaultValue) const {
    return get<float>(key, defaultValue);
}

std::string Preferences::getString(std::string_view key, std::string_view defaultValue) const {
    return get<std::string>(key, std::string(defaultValue));
}

void Preferences::setInt(std::string_view key, int value) {
    _values.insert_or_assign(std::string(key), value);
}

void Preferences::setFloat(std::string_view key, float value) {
    // Checked before the map is touched, so a refused value leaves what the key held earlier in
    // place.
    if (!std::isfinite(value)) {
        IoLog::error("[Preferences] refused a non-finite value for %.*s", static_cast<int>(key.size()),
                     key.data());
        return;
    }
    _values.insert_or_assign(std::string(key), value);
}

void Preferences::setString(std::string_view key, std::string_view value) {
    _values.insert_or_assign(std::string(key), std::string(value));
}

bool Preferences::hasKey(std::string_view key) const {
    return _values.find(key) != _values.end();
}

void Preferences::deleteKey(std::string_view key) {
    const auto it = _values.find(key);
    if (it != _values.end()) _values.erase(it);
}

void Preferences::deleteAll() {
    _values.clear();
}

std::string Preferences::serialise() const {
    nlohmann::ordered_json document = nlohmann::ordered_json::object();
    for (const auto& [key, value] : _values) {
        if (const float* number = std::get_if<float>(&value)) {
            document[key] = JsonCodec::floatValue(*number);
        } else {
            // visit compiles the lambda for all three types, but a float has already been taken by
            // the branch above.
            std::visit([&](const auto& v) { document[key] = v; }, value);
        }
    }
    return JsonCodec::dump(document);
}

bool Preferences::save() {
    waitForBackgroundSave();  // an older state must not land after this one
    return _storage.writeAtomic(_fileName, serialise());
}

void Preferences::saveInBackground() {
    waitForBackgroundSave();
    _backgroundSave =
        std::async(std::launch::async, [storage = _storage, fileName = _fileName, text = serialise()] {
            return storage.writeAtomic(fileName, text);  // logs its own failures
        });
}

void Preferences::waitForBackgroundSave() {
    // get() blocks until the write has ended and leaves the future invalid, so waiting again
    // returns at once.
    if (_backgroundSave.valid()) static_cast<void>(_backgroundSave.get());
}

void Preferences::keepAside(const fs::path& path, const std::string& why) {
    std::string error;
    const std::optional<fs::path> kept = KeptCopies::Keep(path, error);
    IoLog::error("[Preferences] %s %s; starting empty%s%s", path.c_str(), why.c_str(),
                 kept ? ", kept as " : ", could not keep a copy: ", kept ? kept->c_str() : error.c_str());
}

void Preferences::reload() {
    waitForBackgroundSave();  // read what was last written
    _values.clear();
    const fs::path path = filePath();
    // No file is the ordinary first start: the store stays empty and nothing is moved aside.
    if (!_storage.exists(path)) return;
    // Unreadable (no permission, too large, a link or a FIFO) is kept aside like unparsable: the next
    // save() would otherwise replace the only copy of the player's preferences.
    const SafeFile::Read read = SafeFile::readAll(path, TextFile::kMaxReadBytes);
    if (!read.text) {
        keepAside(path, "cannot be read (" + read.reason + ")");
        return;
    }

    std::string error;
    std::optional<nlohmann::ordered_json> document = JsonCodec::parse(*read.text, error);
    // Text such as [1, 2] parses but is no store, so it gets its own reason before sharing the
    // corrupt path below.
    if (document && !document->is_object()) error = "the top level is not an object";
    if (!document || !document->is_object()) {
        keepAside(path, "is corrupt (" + error + ")");
        return;
    }

    for (const auto& [key, value] : document->items()) {
        if (value.is_number_integer()) {
            // Read as 64 bits so that a number beyond int can be noticed: 3000000000 exceeds
            // 2147483647, skips the continue and ends at the warning instead of being narrowed.
            const auto integer = value.get<std::int64_t>();
            if (integer >= std::numeric_limits<int>::min() && integer <= std::numeric_limits<int>::max()) {
                _values.emplace(key, static_cast<int>(integer));
                continue;
            }
        } else if (value.is_number_float()) {
            const double number = value.get<double>();
            // Narrowing a double outside float's range is undefined, so 1e39 is skipped, while 0.1
            // passes and only loses precision.
            if (std::isfinite(number) && std::fabs(number) <= static_cast<double>(FLT_MAX)) {
                _values.emplace(key, static_cast<float>(number));
                continue;
            }
        } else if (value.is_string()) {
            _values.emplace(key, value.get<std::string>());
            continue;
        }
        // Stored entries have left through continue, so this sees just the rest: booleans, nulls,
        // arrays, nested objects and numbers out of range.
        IoLog::warning("[Preferences] %s: skipped %s, not an int, float or string", path.c_str(),
                       key.c_str());
    }
}

}  // namespace engine
