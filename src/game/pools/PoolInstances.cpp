/*
 * Holds the two steps the poolers share: making a named holder object, and making an inactive
 * template instance beneath it.
 */
#include "game/pools/PoolInstances.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/data/DataEnumNames.h"

namespace Game {

engine::Object* PoolInstances::CreateHolder(engine::Object& parent, std::string_view prefix,
                                            BlobFamily family, int level) {
    // With prefix "Pool_Fx_" and level 2, the name is "Pool_Fx_", the family's name, then "_2".
    std::string name(prefix);
    name += DataEnumNames::Name(family);
    name += "_" + std::to_string(level);
    return parent.engine().createObject(std::move(name), &parent);
}

engine::Object* PoolInstances::Instantiate(const std::string& templateName, engine::Object& holder) {
    engine::Object* instance = holder.engine().templates().instantiate(templateName, &holder);
    if (!instance) {
        engine::Log::error("[Pools] template '" + templateName + "' made nothing to pool");
        return nullptr;
    }
    if (instance->parent() != &holder) instance->setParent(&holder, false);
    // Poolers that search with FirstInactive count an instance as free only while it is inactive,
    // so a new one must start that way.
    instance->setActive(false);
    instance->setName(templateName);
    return instance;
}

}  // namespace Game
