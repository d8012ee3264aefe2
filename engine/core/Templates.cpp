/*
 * Finds the builder registered under a name and runs it with the given parent, passing its result
 * straight back.
 */
#include "engine/core/Templates.h"

#include "engine/core/Log.h"

namespace engine {

Object* Templates::instantiate(std::string_view name, Object* parent) const {
    auto it = builders_.find(std::string(name));
    if (it == builders_.end()) {
        Log::error("Template '" + std::string(name) + "' is not registered");
        return nullptr;
    }
    return it->second(parent);
}

}  // namespace engine
