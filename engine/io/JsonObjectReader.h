#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/io/JsonError.h"

namespace engine {

// Reads the fields of one JSON object into existing variables, overwriting in place: a present key replaces
// the variable, an absent key leaves it alone, and keys nobody asks for are ignored. A value of the wrong
// type or out of range leaves the variable untouched and records an error (key path and reason) in the
// owning JsonReader, so a caller can refuse the whole record. Nothing here throws or has undefined
// behaviour on hostile input.
//
// Every read returns true when the key was present and its value stored. A view: it must not outlive the
// JsonReader it came from.
class JsonObjectReader {
  public:
    bool has(std::string_view key) const;
    // Records a "missing" error when the key is absent; for fields without a sensible default.
    bool require(std::string_view key);

    bool read(std::string_view key, bool& out);
    bool read(std::string_view key, int& out);
    bool read(std::string_view key, std::int64_t& out);
    bool read(std::string_view key, int& out, int min, int max);
    bool read(std::string_view key, std::int64_t& out, std::int64_t min, std::int64_t max);
    // Finite values within float range only (1e300 is an error, not infinity).
    bool read(std::string_view key, float& out);
    bool read(std::string_view key, double& out);
    bool read(std::string_view key, std::string& out);

    // Enumerations are stored as their integer values; anything outside [min, max] is an error.
    template <class E>
    requires std::is_enum_v<E>
    bool read(std::string_view key, E& out, E min, E max) {
        std::int64_t value = 0;
        if (!read(key, value, toInteger(min), toInteger(max))) return false;
        out = static_cast<E>(value);
        return true;
    }

    // Lists are all or nothing: one bad element leaves the whole list as it was.
    bool read(std::string_view key, std::vector<bool>& out);
    bool read(std::string_view key, std::vector<int>& out);
    bool read(std::string_view key, std::vector<std::int64_t>& out);
    bool read(std::string_view key, std::vector<std::int64_t>& out, std::int64_t min, std::int64_t max);
    bool read(std::string_view key, std::vector<float>& out);
    bool read(std::string_view key, std::vector<double>& out);
    bool read(std::string_view key, std::vector<std::string>& out);

    template <class E>
    requires std::is_enum_v<E>
    bool read(std::string_view key, std::vector<E>& out, E min, E max) {
        std::vector<std::int64_t> values;
        if (!read(key, values, toInteger(min), toInteger(max))) return false;
        std::vector<E> result;
        result.reserve(values.size());
        for (const std::int64_t value : values) result.push_back(static_cast<E>(value));
        out = std::move(result);
        return true;
    }

    // A nested record, read in place through fill (which sees the nested object's reader). Returns true
    // when the key held an object and no error was recorded inside it.
    bool readObject(std::string_view key, const std::function<void(JsonObjectReader&)>& fill);

    // A list of records: each element starts as T{} and is filled by fill(reader, element). All or nothing,
    // like the other lists.
    template <class T, class Fill>
    bool readObjects(std::string_view key, std::vector<T>& out, Fill&& fill) {
        std::vector<T> items;
        const bool ok = visitObjects(
            key, [&](std::size_t count) { items.reserve(count); },
            [&](JsonObjectReader& element) {
                T item{};
                fill(element, item);
                items.push_back(std::move(item));
            });
        if (ok) out = std::move(items);
        return ok;
    }

    // Records a caller's own validation error (e.g. a level outside 1..3) under this object's key path.
    void fail(std::string_view key, std::string_view reason);

    // "saveConfig.directory", "InventoryFamilies[2].Xp"; the object itself for an empty key.
    std::string keyPath(std::string_view key) const;
    const std::string& path() const { return _path; }
    // Errors recorded so far by the whole document, for callers that check a section.
    std::size_t errorCount() const { return _errors->size(); }

  private:
    friend class JsonReader;

    JsonObjectReader(const void* object, std::vector<JsonError>* errors, std::string path);

    template <class E>
    static std::int64_t toInteger(E value) {
        static_assert(sizeof(E) <= sizeof(std::int64_t));
        return static_cast<std::int64_t>(static_cast<std::underlying_type_t<E>>(value));
    }

    // The value stored under key, or null when absent; typed as void so no JSON header leaks out.
    const void* find(std::string_view key) const;
    void failAt(std::string path, std::string_view reason);
    // Defined and instantiated only in the .cpp, where the JSON types are known.
    template <class T, class Convert>
    bool readWith(std::string_view key, T& out, Convert convert);
    template <class T, class Convert>
    bool readListWith(std::string_view key, std::vector<T>& out, Convert convert);
    bool visitObjects(std::string_view key, const std::function<void(std::size_t)>& reserve,
                      const std::function<void(JsonObjectReader&)>& element);

    const void* _object;  // null when the owner had no object to give (errors then say why)
    std::vector<JsonError>* _errors;
    std::string _path;
};

}  // namespace engine
