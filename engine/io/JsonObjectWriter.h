#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/io/JsonError.h"

namespace engine {

// Writes the fields of one JSON object in call order, so a record serialised field by field keeps its
// declaration order in the file. Floats are written in their shortest form that reads back to the same
// float (0.3f is "0.3", not "0.30000001192092896"). A non-finite number cannot be written as JSON: it is
// recorded as an error in the owning JsonWriter and the key is left out, so the caller can refuse to save.
// A view: it must not outlive the JsonWriter it came from. Writing the same key twice is a programming error.
class JsonObjectWriter {
  public:
    void write(std::string_view key, bool value);
    void write(std::string_view key, int value);
    void write(std::string_view key, std::int64_t value);
    void write(std::string_view key, float value);
    void write(std::string_view key, double value);
    void write(std::string_view key, std::string_view value);
    void write(std::string_view key, const std::string& value) { write(key, std::string_view(value)); }
    // Without this a string literal would pick the bool overload.
    void write(std::string_view key, const char* value) { write(key, std::string_view(value)); }

    // Enumerations are written as their integer values.
    template <class E>
    requires std::is_enum_v<E>
    void write(std::string_view key, E value) {
        write(key, static_cast<std::int64_t>(static_cast<std::underlying_type_t<E>>(value)));
    }

    void write(std::string_view key, const std::vector<bool>& values);
    void write(std::string_view key, const std::vector<int>& values);
    void write(std::string_view key, const std::vector<std::int64_t>& values);
    void write(std::string_view key, const std::vector<float>& values);
    void write(std::string_view key, const std::vector<double>& values);
    void write(std::string_view key, const std::vector<std::string>& values);

    template <class E>
    requires std::is_enum_v<E>
    void write(std::string_view key, const std::vector<E>& values) {
        std::vector<std::int64_t> integers;
        integers.reserve(values.size());
        for (const E value : values) integers.push_back(static_cast<std::underlying_type_t<E>>(value));
        write(key, integers);
    }

    // A nested record written by fill.
    void writeObject(std::string_view key, const std::function<void(JsonObjectWriter&)>& fill);

    // A list of records, each written by fill(writer, element).
    template <class T, class Fill>
    void writeObjects(std::string_view key, const std::vector<T>& items, Fill&& fill) {
        writeObjectList(key, items.size(),
                        [&](std::size_t i, JsonObjectWriter& element) { fill(element, items[i]); });
    }

    // Records a caller's own error under this object's key path (e.g. a value it refuses to save).
    void fail(std::string_view key, std::string_view reason);
    std::string keyPath(std::string_view key) const;

  private:
    friend class JsonWriter;

    JsonObjectWriter(void* object, std::vector<JsonError>* errors, std::string path);

    // The JSON node for key, created empty at the end of the object; typed as void to keep JSON headers out.
    void* slot(std::string_view key);
    void writeObjectList(std::string_view key, std::size_t count,
                         const std::function<void(std::size_t, JsonObjectWriter&)>& fill);

    void* _object;
    std::vector<JsonError>* _errors;
    std::string _path;
};

}  // namespace engine
