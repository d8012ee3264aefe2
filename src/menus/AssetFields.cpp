/*
 * Reads vectors, colours and animation curves from JSON fields, and fetches whole data files as
 * text. The Read overloads return true only when a value was stored and write to out only then, so
 * a default the caller put there survives a missing or malformed field. The vector and colour
 * overloads share one helper that checks how many numbers were given.
 */
#include "menus/AssetFields.h"

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/io/JsonObjectReader.h"
#include "engine/io/Resources.h"

namespace BrannicTools::Menus {

namespace {
bool readFloats(engine::JsonObjectReader& reader, std::string_view key, std::size_t count,
                std::vector<float>& out) {
    std::vector<float> values;
    if (!reader.read(key, values)) return false;
    // The callers index the result without checking its size, so any other length has to be
    // refused here. Three numbers for a vec2 are an error; the third is not silently dropped.
    if (values.size() != count) {
        reader.fail(key, "expected " + std::to_string(count) + " numbers");
        return false;
    }
    out = std::move(values);
    return true;
}
}  // namespace

bool AssetFields::Read(engine::JsonObjectReader& reader, std::string_view key, glm::vec2& out) {
    std::vector<float> v;
    if (!readFloats(reader, key, 2, v)) return false;
    out = {v[0], v[1]};
    return true;
}

bool AssetFields::Read(engine::JsonObjectReader& reader, std::string_view key, glm::vec3& out) {
    std::vector<float> v;
    if (!readFloats(reader, key, 3, v)) return false;
    out = {v[0], v[1], v[2]};
    return true;
}

bool AssetFields::Read(engine::JsonObjectReader& reader, std::string_view key, engine::Color& out) {
    std::vector<float> v;
    if (!readFloats(reader, key, 4, v)) return false;
    out = {v[0], v[1], v[2], v[3]};
    return true;
}

bool AssetFields::Read(engine::JsonObjectReader& reader, std::string_view key, engine::AnimationCurve& out) {
    if (!reader.has(key)) return false;
    std::vector<engine::Keyframe> keys;
    const bool ok = reader.readObjects(key, keys, [](engine::JsonObjectReader& element, engine::Keyframe& k) {
        element.read("time", k.time);
        element.read("value", k.value);
        element.read("inTangent", k.inTangent);
        element.read("outTangent", k.outTangent);
    });
    // The curve is built from a separate list of keys, so a failed read does not leave a
    // half-filled curve in out.
    if (ok) out = engine::AnimationCurve(std::move(keys));
    return ok;
}

std::optional<std::string> AssetFields::ReadAsset(std::string_view folder, std::string_view name,
                                                  std::string_view subject) {
    engine::Engine* engine = engine::Engine::currentOrNull();
    const engine::Resources* resources = engine ? engine->services().get<engine::Resources>() : nullptr;
    if (!resources) {
        engine::Log::error("No resources to load " + std::string(subject) + " " + std::string(name));
        return std::nullopt;
    }
    // Folder "levels" and name "intro" give data/levels/intro.json. An empty result has already
    // been logged, with the subject and name, by the time the caller sees it.
    auto text = resources->readText("data/" + std::string(folder) + "/" + std::string(name) + ".json");
    if (!text) engine::Log::error("Unable to find " + std::string(subject) + " " + std::string(name));
    return text;
}

}  // namespace BrannicTools::Menus
