#pragma once

#include <memory>

namespace engine {
class JsonObjectReader;
}

namespace BrannicTools::LoaderManager {

class ContentData;

// Reads one authored content data asset, whose "type" names its class ("SceneData" or "PrefabData").
struct ContentDataReader {
    // Nothing, with the error recorded in the reader, for a missing or unknown type.
    static std::shared_ptr<ContentData> Read(engine::JsonObjectReader& reader);
};

}  // namespace BrannicTools::LoaderManager
