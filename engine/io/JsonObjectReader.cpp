/*
 * Looks up keys in one JSON object, checks and converts the value found, and stores it only when
 * the conversion succeeds. The public overloads pick a converter and hand it to readWith or
 * readListWith, which turn a returned reason into an error under the full key path. Nested readers
 * append to the same error vector as their parent, so readObject and visitObjects judge success by
 * whether that vector grew during the callback.
 */
#include "engine/io/JsonObjectReader.h"

#include <cfloat>
#include <cmath>
#include <limits>

#include "engine/io/JsonCodec.h"

namespace engine {

namespace {

using Json = nlohmann::ordered_json;

// The pointer must be non-null and come from an ordered_json, since the cast through void checks
// nothing; find's callers test for null first.
const Json& asJson(const void* value) {
    return *static_cast<const Json*>(value);
}

std::string expected(const char* what, const Json& value) {
    return std::string("expected ") + what + ", found " + value.type_name();
}

// Each converter stores into out and returns an empty string, or returns the reason and leaves out alone.
std::string toBool(const Json& value, bool& out) {
    if (!value.is_boolean()) return expected("boolean", value);
    out = value.get<bool>();
    return {};
}

// The parser keeps non-negative integers as unsigned and negative ones as signed, so each form is
// fetched in its own type. Both ends of [min, max] are accepted.
std::string toInt64(const Json& value, std::int64_t& out, std::int64_t min, std::int64_t max) {
    // Tested before is_number, which is also true for floats. A value written as 3.0 counts as a
    // float and is refused even though it is whole.
    if (value.is_number_float()) return "expected integer, found number " + JsonCodec::dump(value);
    if (!value.is_number()) return expected("integer", value);
    const std::string outOfRange = "integer " + JsonCodec::dump(value) + " is out of range [" +
                                   std::to_string(min) + ", " + std::to_string(max) + "]";
    std::int64_t result = 0;
    if (value.is_number_unsigned()) {
        const auto unsignedValue = value.get<std::uint64_t>();
        // Compared while still unsigned: 9223372036854775808 is one above the int64 maximum and
        // would turn negative in the cast, which could slip past the range check below.
        if (unsignedValue > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
            return outOfRange;
        result = static_cast<std::int64_t>(unsignedValue);
    } else {
        result = value.get<std::int64_t>();
    }
    if (result < min || result > max) return outOfRange;
    out = result;
    return {};
}

// The bounds are ints, so a value that toInt64 accepts always fits the narrowing cast.
std::string toInt(const Json& value, int& out, int min, int max) {
    std::int64_t wide = 0;
    std::string reason = toInt64(value, wide, min, max);
    if (reason.empty()) out = static_cast<int>(wide);
    return reason;
}

// Integers are accepted too, so a field may hold 2 as well as 2.0. Integers beyond 2^53 may be
// rounded to the nearest double.
std::string toDouble(const Json& value, double& out) {
    if (!value.is_number()) return expected("number", value);
    const double result = value.get<double>();
    if (!std::isfinite(result)) return "number is not finite";
    out = result;
    return {};
}

std::string toFloat(const Json& value, float& out) {
    double wide = 0.0;
    std::string reason = toDouble(value, wide);
    if (!reason.empty()) return reason;
    // Anything below FLT_MAX plus half an ulp rounds to FLT_MAX (the shortest text of FLT_MAX, 3.4028235e38,
    // is such a value); anything above would be infinity, and converting it is undefined behaviour.
    constexpr double kFloatRoundingLimit = static_cast<double>(FLT_MAX) + 0x1p103;
    const double magnitude = std::fabs(wide);
    // The limit itself is refused as well: it lies halfway between FLT_MAX and 2^128, and a tie
    // rounds to the even neighbour, which would be infinity.
    if (magnitude >= kFloatRoundingLimit)
        return "number " + JsonCodec::dump(value) + " does not fit in a float";
    if (magnitude > static_cast<double>(FLT_MAX)) {
        out = wide > 0 ? FLT_MAX : -FLT_MAX;
    } else {
        // Within range the cast rounds to a neighbouring float. Very small values such as 1e-60
        // become zero without an error.
        out = static_cast<float>(wide);
    }
    return {};
}

std::string toString(const Json& value, std::string& out) {
    if (!value.is_string()) return expected("string", value);
    out = value.get<std::string>();
    return {};
}

constexpr std::int64_t kIntMin = std::numeric_limits<int>::min();
constexpr std::int64_t kIntMax = std::numeric_limits<int>::max();
constexpr std::int64_t kInt64Min = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kInt64Max = std::numeric_limits<std::int64_t>::max();

}  // namespace

JsonObjectReader::JsonObjectReader(const void* object, std::vector<JsonError>* errors, std::string path)
    : _object(object), _errors(errors), _path(std::move(path)) {}

// Null means either that this reader has no object or that the key is absent. A key holding JSON
// null is present and yields a valid pointer, so reading it as an int reports "expected integer,
// found null". The pointer refers into the document and is lost when the document is replaced.
const void* JsonObjectReader::find(std::string_view key) const {
    if (_object == nullptr) return nullptr;
    const Json& object = asJson(_object);
    const auto it = object.find(std::string(key));
    return it == object.end() ? nullptr : &*it;
}

bool JsonObjectReader::has(std::string_view key) const {
    return find(key) != nullptr;
}

// Checks presence only: a key holding null passes here, and its type is judged by the later read.
bool JsonObjectReader::require(std::string_view key) {
    if (has(key)) return true;
    fail(key, "missing required key");
    return false;
}

void JsonObjectReader::fail(std::string_view key, std::string_view reason) {
    failAt(keyPath(key), reason);
}

// Takes a finished path, for list elements whose "[i]" suffix must not be joined with a dot as
// keyPath would do.
void JsonObjectReader::failAt(std::string path, std::string_view reason) {
    _errors->push_back(JsonError{std::move(path), std::string(reason)});
}

std::string JsonObjectReader::keyPath(std::string_view key) const {
    if (key.empty()) return _path;
    if (_path.empty()) return std::string(key);
    std::string path = _path;
    path += '.';
    path += key;
    return path;
}

// Converts into a copy and assigns it to out only when the reason is empty. False covers both an
// absent key, which records nothing, and a bad value, which records an error, so callers that must
// tell them apart need has or the error count.
template <class T, class Convert>
bool JsonObjectReader::readWith(std::string_view key, T& out, Convert convert) {
    const void* found = find(key);
    if (found == nullptr) return false;
    T value = out;
    const std::string reason = convert(asJson(found), value);
    if (!reason.empty()) {
        fail(key, reason);
        return false;
    }
    out = std::move(value);
    return true;
}

template <class T, class Convert>
bool JsonObjectReader::readListWith(std::string_view key, std::vector<T>& out, Convert convert) {
    const void* found = find(key);
    if (found == nullptr) return false;
    const Json& list = asJson(found);
    if (!list.is_array()) {
        fail(key, expected("array", list));
        return false;
    }
    // Elements collect in a separate vector, so out survives a failure. For [1, "x", 3] read as
    // ints under "a", the error is recorded at "a[1]" and out keeps its old contents. An empty
    // array is a success and empties out.
    std::vector<T> values;
    values.reserve(list.size());
    bool ok = true;
    const std::string path = keyPath(key);
    for (std::size_t i = 0; i < list.size(); ++i) {
        T value{};
        const std::string reason = convert(list[i], value);
        if (!reason.empty()) {
            // Keep going so one pass reports every bad element.
            failAt(path + "[" + std::to_string(i) + "]", reason);
            // From here on values has a gap, which does no harm because it is dropped once ok is
            // false.
            ok = false;
            continue;
        }
        values.push_back(std::move(value));
    }
    if (ok) out = std::move(values);
    return ok;
}

bool JsonObjectReader::read(std::string_view key, bool& out) {
    return readWith(key, out, toBool);
}

bool JsonObjectReader::read(std::string_view key, int& out) {
    // The full int range makes this the same check as the bounded overload, so 3000000000 is
    // reported as out of range instead of wrapping.
    return readWith(key, out, [](const Json& v, int& o) { return toInt(v, o, kIntMin, kIntMax); });
}

bool JsonObjectReader::read(std::string_view key, std::int64_t& out) {
    return readWith(key, out,
                    [](const Json& v, std::int64_t& o) { return toInt64(v, o, kInt64Min, kInt64Max); });
}

bool JsonObjectReader::read(std::string_view key, int& out, int min, int max) {
    return readWith(key, out, [=](const Json& v, int& o) { return toInt(v, o, min, max); });
}

bool JsonObjectReader::read(std::string_view key, std::int64_t& out, std::int64_t min, std::int64_t max) {
    return readWith(key, out, [=](const Json& v, std::int64_t& o) { return toInt64(v, o, min, max); });
}

bool JsonObjectReader::read(std::string_view key, float& out) {
    return readWith(key, out, toFloat);
}

bool JsonObjectReader::read(std::string_view key, double& out) {
    return readWith(key, out, toDouble);
}

bool JsonObjectReader::read(std::string_view key, std::string& out) {
    return readWith(key, out, toString);
}

bool JsonObjectReader::read(std::string_view key, std::vector<bool>& out) {
    return readListWith(key, out, toBool);
}

bool JsonObjectReader::read(std::string_view key, std::vector<int>& out) {
    return readListWith(key, out, [](const Json& v, int& o) { return toInt(v, o, kIntMin, kIntMax); });
}

bool JsonObjectReader::read(std::string_view key, std::vector<std::int64_t>& out) {
    return read(key, out, kInt64Min, kInt64Max);
}

bool JsonObjectReader::read(std::string_view key, std::vector<std::int64_t>& out, std::int64_t min,
                            std::int64_t max) {
    return readListWith(key, out, [=](const Json& v, std::int64_t& o) { return toInt64(v, o, min, max); });
}

bool JsonObjectReader::read(std::string_view key, std::vector<float>& out) {
    return readListWith(key, out, toFloat);
}

bool JsonObjectReader::read(std::string_view key, std::vector<double>& out) {
    return readListWith(key, out, toDouble);
}

bool JsonObjectReader::read(std::string_view key, std::vector<std::string>& out) {
    return readListWith(key, out, toString);
}

// Unlike the lists, this is not all or nothing: fill writes straight into the caller's variables,
// so fields read before or after a bad one stay changed even when false is returned.
bool JsonObjectReader::readObject(std::string_view key, const std::function<void(JsonObjectReader&)>& fill) {
    const void* found = find(key);
    if (found == nullptr) return false;
    const Json& value = asJson(found);
    if (!value.is_object()) {
        fail(key, expected("object", value));
        return false;
    }
    // Counting from here keeps errors recorded earlier elsewhere in the document from failing this
    // object. Errors that fill adds itself through fail do count.
    const std::size_t before = _errors->size();
    JsonObjectReader nested(found, _errors, keyPath(key));
    fill(nested);
    return _errors->size() == before;
}

// The untemplated half of readObjects, which keeps JSON types out of the header. It reports bad
// elements and moves on, so one pass covers the whole list; readObjects then discards its items if
// the result is false.
bool JsonObjectReader::visitObjects(std::string_view key, const std::function<void(std::size_t)>& reserve,
                                    const std::function<void(JsonObjectReader&)>& element) {
    const void* found = find(key);
    if (found == nullptr) return false;
    const Json& list = asJson(found);
    if (!list.is_array()) {
        fail(key, expected("array", list));
        return false;
    }
    const std::size_t before = _errors->size();
    const std::string path = keyPath(key);
    // Called once, before any element, with the full array size. Non-objects are included in it,
    // so element may run fewer times than this.
    reserve(list.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        std::string elementPath = path + "[" + std::to_string(i) + "]";
        const Json& item = list[i];
        if (!item.is_object()) {
            failAt(std::move(elementPath), expected("object", item));
            continue;
        }
        // Lives for one call of element only, so the callback must not keep a reference to it.
        JsonObjectReader nested(&item, _errors, std::move(elementPath));
        element(nested);
    }
    return _errors->size() == before;
}

}  // namespace engine
