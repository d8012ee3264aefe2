#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/JsonError.h"
#include "engine/io/JsonObjectReader.h"

namespace engine {

// Owns one parsed JSON document and the errors found while reading it. The source (usually the file path)
// prefixes every message, so a bad data asset names both its file and its key:
//
//     engine::JsonReader reader("assets/data/Fire1.json");
//     if (reader.parse(text)) {
//         auto root = reader.root();
//         root.read("_mass", mass);
//         root.read("_family", family, BlobFamily::Fire, BlobFamily::Bomb);
//     }
//     if (!reader.ok()) log(reader.errorText());   // and refuse the record
class JsonReader {
  public:
    explicit JsonReader(std::string source = {});
    ~JsonReader();
    JsonReader(JsonReader&&) noexcept;
    JsonReader& operator=(JsonReader&&) noexcept;
    JsonReader(const JsonReader&) = delete;
    JsonReader& operator=(const JsonReader&) = delete;

    // Replaces the document (readers from root() taken before become invalid). On malformed text records
    // the parser's message and returns false.
    bool parse(std::string_view text);
    // The top-level object. When the document is not an object (or nothing was parsed) an error is recorded
    // and the returned reader sees no keys.
    JsonObjectReader root();

    bool ok() const;
    const std::vector<JsonError>& errors() const;
    // "<source>: <path>: <reason>" for each error, joined by "; ".
    std::string errorText() const;
    const std::string& source() const;

  private:
    struct Impl;
    std::unique_ptr<Impl> _impl;  // heap-held so readers handed out stay valid when this object moves
};

}  // namespace engine
