#pragma once

#include <string>

namespace engine {
class JsonObjectReader;
}

namespace BrannicFramework {

// One framework module to instantiate at boot: an object template carrying long-lived services (content
// loader, menus, screens, camera, touch input...), enabled per build type.
class Module {
  public:
    // Bits of the build types a module is enabled for; All enables it everywhere.
    enum class BuildType { All = 1, Development = 2, SoftLaunch = 4, Launch = 8, UA = 16 };

    // The release stage this program was built for.
#ifndef BLOBSIEGE_BUILD_TYPE
    static constexpr BuildType CURRENT_BUILD_TYPE = BuildType::SoftLaunch;
#else
    static constexpr BuildType CURRENT_BUILD_TYPE = BuildType::BLOBSIEGE_BUILD_TYPE;
#endif

    Module() = default;
    Module(std::string name, std::string templateName,
           int buildTypeActivation = static_cast<int>(BuildType::All), bool include = true);

    const std::string& Name() const {
        return _name;
    }
    // The name of the object template to instantiate.
    const std::string& Template() const {
        return _template;
    }
    int BuildTypeActivation() const {
        return _buildTypeActivation;
    }
    bool Include() const {
        return _include;
    }

    // Included, and either enabled for All exactly or for the given build type's bit.
    bool ShouldBeEnabled(BuildType buildType = CURRENT_BUILD_TYPE) const;

    void Read(engine::JsonObjectReader& reader);

  private:
    std::string _name;
    std::string _template;
    int _buildTypeActivation = static_cast<int>(BuildType::All);
    bool _include = true;
};

}  // namespace BrannicFramework
