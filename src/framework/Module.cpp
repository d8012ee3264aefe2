/*
 * Describes one module entry and decides whether it applies to a build type. Values come from the
 * constructor or from Read, and ShouldBeEnabled tests the include switch first and then the build
 * type bits.
 */
#include "framework/Module.h"

#include <utility>

#include "engine/io/JsonObjectReader.h"

namespace BrannicFramework {

Module::Module(std::string name, std::string templateName, int buildTypeActivation, bool include)
    : _name(std::move(name)),
      _template(std::move(templateName)),
      _buildTypeActivation(buildTypeActivation),
      _include(include) {}

bool Module::ShouldBeEnabled(BuildType buildType) const {
    if (!_include) return false;
    if (_buildTypeActivation == static_cast<int>(BuildType::All)) return true;
    // An activation of 12 is SoftLaunch 4 plus Launch 8: SoftLaunch gives 12 & 4 = 4 and is
    // enabled, Development gives 12 & 2 = 0 and is not.
    return (_buildTypeActivation & static_cast<int>(buildType)) != 0;
}

void Module::Read(engine::JsonObjectReader& reader) {
    reader.read("name", _name);
    reader.read("_include", _include);
    // Every combination of the five bits, and nothing else.
    reader.read("_buildTypeActivation", _buildTypeActivation, 1, 31);
    reader.require("template");
    reader.read("template", _template);
}

}  // namespace BrannicFramework
