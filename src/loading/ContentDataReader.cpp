/*
 * Picks the concrete class from the "type" field, creates it empty, then lets its virtual Read
 * fill in the fields from the same reader.
 */
#include "loading/ContentDataReader.h"

#include <string>

#include "engine/io/JsonObjectReader.h"
#include "loading/PrefabData.h"
#include "loading/SceneData.h"

namespace BrannicTools::LoaderManager {

std::shared_ptr<ContentData> ContentDataReader::Read(engine::JsonObjectReader& reader) {
    std::string type;
    reader.require("type");
    if (!reader.read("type", type)) return nullptr;
    std::shared_ptr<ContentData> data;
    if (type == "SceneData") {
        data = std::make_shared<SceneData>();
    } else if (type == "PrefabData") {
        data = std::make_shared<PrefabData>();
    } else {
        reader.fail("type", "unknown content data class \"" + type + "\"");
        return nullptr;
    }
    data->Read(reader);
    // Returned even when Read recorded errors, so a non-null result doesn't prove the asset valid;
    // the reader holds that answer.
    return data;
}

}  // namespace BrannicTools::LoaderManager
