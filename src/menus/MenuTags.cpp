/*
 * Works out the path of the tag list, under the running engine's asset root or, with no engine or
 * no Resources service, under the source assets directory.
 */
#include "menus/MenuTags.h"

#include "engine/core/Engine.h"
#include "engine/io/Resources.h"

namespace BrannicTools::Menus {

std::string MenuTags::TagFilePath() {
    engine::Engine* engine = engine::Engine::currentOrNull();
    const engine::Resources* resources = engine ? engine->services().get<engine::Resources>() : nullptr;
    const std::string root =
        resources ? resources->root().string() : engine::Resources::sourceAssetsDir().string();
    return root + "/BrannicTools/MenuManager/Tags.txt";
}

}  // namespace BrannicTools::Menus
