/*
 * Holds a document and its error list on the heap; writers from root() fill both, and ok() tells
 * whether a value was refused before the text is taken with dump().
 */
#include "engine/io/JsonWriter.h"

#include "engine/io/JsonCodec.h"

namespace engine {

struct JsonWriter::Impl {
    // Starts as an object, not null, so a writer that receives no keys dumps "{}".
    nlohmann::ordered_json document = nlohmann::ordered_json::object();
    std::vector<JsonError> errors;
};

JsonWriter::JsonWriter() : _impl(std::make_unique<Impl>()) {}
JsonWriter::~JsonWriter() = default;
JsonWriter::JsonWriter(JsonWriter&&) noexcept = default;
JsonWriter& JsonWriter::operator=(JsonWriter&&) noexcept = default;

JsonObjectWriter JsonWriter::root() {
    return JsonObjectWriter(&_impl->document, &_impl->errors, {});
}

bool JsonWriter::ok() const {
    return _impl->errors.empty();
}

const std::vector<JsonError>& JsonWriter::errors() const {
    return _impl->errors;
}

std::string JsonWriter::errorText() const {
    std::string text;
    for (const JsonError& error : _impl->errors) {
        if (!text.empty()) text += "; ";
        text += error.path + ": " + error.reason;
    }
    return text;
}

// Does not look at the errors: refused keys are simply absent from the text.
std::string JsonWriter::dump() const {
    return JsonCodec::dump(_impl->document);
}

}  // namespace engine
