/*
 * Fills the module list from the settings entry, with each element reading its own fields through
 * Module::Read.
 */
#include "framework/BootstrapperSettings.h"

#include "engine/io/JsonObjectReader.h"

namespace BrannicFramework {

void BootstrapperSettings::Read(engine::JsonObjectReader& reader) {
    reader.readObjects("_modules", _modules,
                       [](engine::JsonObjectReader& o, Module& module) { module.Read(o); });
}

}  // namespace BrannicFramework
