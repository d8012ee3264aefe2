/*
 * Holds the document, its source name and the error list behind one heap pointer, and hands out
 * readers that point into them. A caller parses, reads through root() and then checks ok(), which
 * covers syntax errors and field errors alike.
 */
#include "engine/io/JsonReader.h"

#include "engine/io/JsonCodec.h"

namespace engine {

struct JsonReader::Impl {
    std::string source;
    nlohmann::ordered_json document;
    std::vector<JsonError> errors;
};

JsonReader::JsonReader(std::string source) : _impl(std::make_unique<Impl>()) {
    _impl->source = std::move(source);
}

// Defaulted here because destroying or replacing the pointer needs the complete Impl.
JsonReader::~JsonReader() = default;
JsonReader::JsonReader(JsonReader&&) noexcept = default;
JsonReader& JsonReader::operator=(JsonReader&&) noexcept = default;

bool JsonReader::parse(std::string_view text) {
    std::string error;
    auto parsed = JsonCodec::parse(text, error);
    if (!parsed) {
        // Drops any earlier document, so a later root() finds null and records a second error.
        // Errors are never cleared by parse; they add up over several calls.
        _impl->document = nullptr;
        _impl->errors.push_back(JsonError{{}, std::move(error)});
        return false;
    }
    _impl->document = std::move(*parsed);
    return true;
}

JsonObjectReader JsonReader::root() {
    const nlohmann::ordered_json& document = _impl->document;
    if (!document.is_object()) {
        _impl->errors.push_back(
            JsonError{{}, std::string("expected an object at the top level, found ") + document.type_name()});
        // A null object makes each lookup find nothing, so reads leave the caller's variables
        // alone.
        return JsonObjectReader(nullptr, &_impl->errors, {});
    }
    return JsonObjectReader(&document, &_impl->errors, {});
}

bool JsonReader::ok() const {
    return _impl->errors.empty();
}

const std::vector<JsonError>& JsonReader::errors() const {
    return _impl->errors;
}

const std::string& JsonReader::source() const {
    return _impl->source;
}

std::string JsonReader::errorText() const {
    std::string text;
    for (const JsonError& error : _impl->errors) {
        // Every entry adds at least a source and a colon, so empty text reliably means the first
        // one.
        if (!text.empty()) text += "; ";
        text += _impl->source.empty() ? "<json>" : _impl->source;
        text += ": ";
        if (!error.path.empty()) {
            text += error.path;
            text += ": ";
        }
        text += error.reason;
    }
    return text;
}

}  // namespace engine
