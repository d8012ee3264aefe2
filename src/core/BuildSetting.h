#pragma once

#include <string>

#include "core/SingletonDataAsset.h"

namespace BrannicTools::Core {

// What this build is: its platform, its release stage and its version, authored as the data asset
// "BuildHelpersSetting". The advertising service reads the build type.
class BuildSetting : public SingletonDataAsset<BuildSetting> {
  public:
    static constexpr const char* FILENAME = "BuildHelpersSetting";

    enum class Platforms { iOS = 0, Android = 1 };
    enum class BuildTypes { Development = 0, UA = 1, SoftLaunch = 2, Launch = 3 };

    Platforms Platform() const { return platform; }
    BuildTypes BuildType() const { return buildType; }
    const std::string& VersionNumber() const { return versionNumber; }
    const std::string& BuildNumber() const { return buildNumber; }

    void Read(engine::JsonObjectReader& reader) override;

    Platforms platform = Platforms::Android;
    BuildTypes buildType = BuildTypes::Development;
    std::string versionNumber;
    std::string buildNumber;

    static const bool REGISTERED;
};

}  // namespace BrannicTools::Core
