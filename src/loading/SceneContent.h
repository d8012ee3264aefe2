#pragma once

#include "loading/Content.h"

namespace BrannicTools::LoaderManager {

// The content of a loaded scene: the loader looks for the first one among the scene's objects and
// reports it as the loaded piece.
class SceneContent : public Content {
  public:
    ~SceneContent() override = 0;
};

inline SceneContent::~SceneContent() = default;

}  // namespace BrannicTools::LoaderManager
