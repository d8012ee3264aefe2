#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/io/JsonError.h"
#include "engine/io/JsonObjectWriter.h"

namespace engine {

// Owns one JSON document being built and the errors met while building it:
//
//     engine::JsonWriter writer;
//     auto root = writer.root();
//     root.write("_version", version);
//     root.writeObject("saveConfig", [&](engine::JsonObjectWriter& o) { o.write("fileName", name); });
//     if (writer.ok()) storage.writeAtomic(path, writer.dump());
class JsonWriter {
  public:
    JsonWriter();
    ~JsonWriter();
    JsonWriter(JsonWriter&&) noexcept;
    JsonWriter& operator=(JsonWriter&&) noexcept;
    JsonWriter(const JsonWriter&) = delete;
    JsonWriter& operator=(const JsonWriter&) = delete;

    // The top-level object; every call returns a writer onto the same object.
    JsonObjectWriter root();

    bool ok() const;
    const std::vector<JsonError>& errors() const;
    // "<path>: <reason>" for each error, joined by "; ".
    std::string errorText() const;

    // Compact text: no indentation, no line breaks, keys in the order they were written.
    std::string dump() const;

  private:
    struct Impl;
    std::unique_ptr<Impl> _impl;  // heap-held so writers handed out stay valid when this object moves
};

}  // namespace engine
