/*
 * Adds keys to one JSON object, with each overload turning its value into a node and storing it in
 * the place that slot appends. Numbers are checked before slot is called, so a refused value
 * leaves no key behind, only an error in the vector shared with nested writers. Nested objects and
 * lists are completed in local values first and attached to the parent last.
 */
#include "engine/io/JsonObjectWriter.h"

#include <cassert>
#include <cmath>
#include <utility>

#include "engine/io/JsonCodec.h"

namespace engine {

namespace {

using Json = nlohmann::ordered_json;

Json& asJson(void* value) {
    return *static_cast<Json*>(value);
}

}  // namespace

JsonObjectWriter::JsonObjectWriter(void* object, std::vector<JsonError>* errors, std::string path)
    : _object(object), _errors(errors), _path(std::move(path)) {}

// Indexing a missing key appends a null node. Ordered objects keep their members in a vector, so
// the pointer holds only until the next key is added; callers assign through it at once.
void* JsonObjectWriter::slot(std::string_view key) {
    Json& object = asJson(_object);
    const std::string name(key);
    // With NDEBUG defined the check is gone, and a second write replaces the value while the key
    // keeps its first position.
    assert(!object.contains(name) && "JSON key written twice");
    return &object[name];
}

void JsonObjectWriter::fail(std::string_view key, std::string_view reason) {
    _errors->push_back(JsonError{keyPath(key), std::string(reason)});
}

std::string JsonObjectWriter::keyPath(std::string_view key) const {
    if (key.empty()) return _path;
    if (_path.empty()) return std::string(key);
    return _path + "." + std::string(key);
}

void JsonObjectWriter::write(std::string_view key, bool value) {
    asJson(slot(key)) = value;
}

void JsonObjectWriter::write(std::string_view key, int value) {
    asJson(slot(key)) = value;
}

void JsonObjectWriter::write(std::string_view key, std::int64_t value) {
    asJson(slot(key)) = value;
}

void JsonObjectWriter::write(std::string_view key, float value) {
    // Must come before slot, which would already have created the key with a null value.
    if (!std::isfinite(value)) {
        fail(key, "number is not finite");
        return;
    }
    asJson(slot(key)) = JsonCodec::floatValue(value);
}

void JsonObjectWriter::write(std::string_view key, double value) {
    if (!std::isfinite(value)) {
        fail(key, "number is not finite");
        return;
    }
    asJson(slot(key)) = value;
}

void JsonObjectWriter::write(std::string_view key, std::string_view value) {
    asJson(slot(key)) = std::string(value);
}

void JsonObjectWriter::write(std::string_view key, const std::vector<bool>& values) {
    Json list = Json::array();
    // The elements of vector<bool> are proxies, so each is copied to a real bool before it becomes
    // a node.
    for (const bool value : values) list.push_back(value);
    asJson(slot(key)) = std::move(list);
}

void JsonObjectWriter::write(std::string_view key, const std::vector<int>& values) {
    asJson(slot(key)) = values;
}

void JsonObjectWriter::write(std::string_view key, const std::vector<std::int64_t>& values) {
    asJson(slot(key)) = values;
}

void JsonObjectWriter::write(std::string_view key, const std::vector<float>& values) {
    Json list = Json::array();
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (!std::isfinite(values[i])) {
            // Stops at the first bad element, so one error is recorded and the whole key is left
            // out. For {1, NaN} under "a" in an object at "p", the path is "p.a[1]".
            fail(std::string(key) + "[" + std::to_string(i) + "]", "number is not finite");
            return;
        }
        list.push_back(JsonCodec::floatValue(values[i]));
    }
    asJson(slot(key)) = std::move(list);
}

void JsonObjectWriter::write(std::string_view key, const std::vector<double>& values) {
    // All elements are checked up front because the vector is stored in one assignment below.
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (!std::isfinite(values[i])) {
            fail(std::string(key) + "[" + std::to_string(i) + "]", "number is not finite");
            return;
        }
    }
    asJson(slot(key)) = values;
}

void JsonObjectWriter::write(std::string_view key, const std::vector<std::string>& values) {
    asJson(slot(key)) = values;
}

// Nested values are built apart and moved in at the end: the parent's storage may reallocate if fill also
// writes to the parent, which would leave a writer pointing into freed memory.
void JsonObjectWriter::writeObject(std::string_view key, const std::function<void(JsonObjectWriter&)>& fill) {
    Json nested = Json::object();
    JsonObjectWriter writer(&nested, _errors, keyPath(key));
    fill(writer);
    // The key takes its position only now, so keys that fill writes to the parent come before it.
    // Errors inside fill do not stop this: the object is stored without the refused keys, and a
    // fill that writes nothing yields {}.
    asJson(slot(key)) = std::move(nested);
}

// Backs the writeObjects template. Elements appear in index order, and a count of zero still
// writes the key with an empty array.
void JsonObjectWriter::writeObjectList(std::string_view key, std::size_t count,
                                       const std::function<void(std::size_t, JsonObjectWriter&)>& fill) {
    Json list = Json::array();
    const std::string path = keyPath(key);
    for (std::size_t i = 0; i < count; ++i) {
        Json element = Json::object();
        JsonObjectWriter writer(&element, _errors, path + "[" + std::to_string(i) + "]");
        fill(i, writer);
        // The element is moved away here, so its writer is of use only during the fill call above.
        list.push_back(std::move(element));
    }
    asJson(slot(key)) = std::move(list);
}

}  // namespace engine
