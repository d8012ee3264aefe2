#pragma once

#include <string>

namespace BrannicTools::LoaderManager {

// Which scene a SceneData loads. Scenes are loaded and unloaded by build index; authored data may name the
// scene instead (build index -1), and the index is then looked up when the scene is needed, because build
// indices follow the order in which the application registers its scenes.
struct SceneReference {
    int sceneBuildIndex = -1;
    std::string sceneName;
    std::string scenePath;
};

}  // namespace BrannicTools::LoaderManager
