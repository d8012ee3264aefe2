#pragma once

namespace engine {
class JsonObjectReader;
}

namespace BrannicFramework {

// Base of the framework's settings modules, the parts of the framework settings each subsystem reads
// (bootstrapper, scenes, analytics). Each module class names itself with `static constexpr const char*
// TYPE_NAME`, the "type" of its entry in the settings file.
class FrameworkModule {
  public:
    FrameworkModule() = default;
    FrameworkModule(const FrameworkModule&) = default;
    FrameworkModule& operator=(const FrameworkModule&) = default;
    virtual ~FrameworkModule() = default;

    // Fills the module from its entry in the settings file; bad values are recorded in the reader.
    virtual void Read(engine::JsonObjectReader& /*reader*/) {}
};

}  // namespace BrannicFramework
