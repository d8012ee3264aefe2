/*
 * Registers the build settings as a data asset and fills them from JSON.
 */
#include "core/BuildSetting.h"

#include "core/SingletonDataAssetRegistry.h"
#include "engine/io/JsonObjectReader.h"

namespace BrannicTools::Core {

const bool BuildSetting::REGISTERED = SingletonDataAssetRegistry::Add<BuildSetting>();

void BuildSetting::Read(engine::JsonObjectReader& reader) {
    // The last two arguments are the enum's first and last values; an enumerator added beyond them
    // needs the bound moved.
    reader.read("platform", platform, Platforms::iOS, Platforms::Android);
    reader.read("buildType", buildType, BuildTypes::Development, BuildTypes::Launch);
    reader.read("versionNumber", versionNumber);
    reader.read("buildNumber", buildNumber);
}

}  // namespace BrannicTools::Core
