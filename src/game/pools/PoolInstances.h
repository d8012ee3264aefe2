#pragma once
#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "game/data/BlobFamily.h"

namespace Game {

// Shared steps of the poolers: holders named after family and level, and instances made from a template.
class PoolInstances {
  public:
    // A new holder named prefix + family + "_" + level under parent.
    static engine::Object* CreateHolder(engine::Object& parent, std::string_view prefix, BlobFamily family,
                                        int level);
    // An instance of the named template under holder, deactivated and named after the template; null
    // (logged) when the template is unknown or makes nothing.
    static engine::Object* Instantiate(const std::string& templateName, engine::Object& holder);
};

}  // namespace Game
