#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class ApplicationSettings;
class HapticsDevice;
class Resources;
}  // namespace engine

namespace BrannicFramework {

// What the framework keeps for the whole run, on a persistent object: the loaded data assets, and the
// platform facilities it needs when the application has not provided them (haptics device, application
// settings). It hands those to the engine as services and takes them back when it goes.
class FrameworkRuntime : public engine::Component {
  public:
    static constexpr const char* OBJECT_NAME = "[Framework]";

    FrameworkRuntime();
    ~FrameworkRuntime() override;

    // Loads every registered data asset; they live as long as this component.
    void LoadDataAssets(const engine::Resources& resources);

    void Awake() override;
    void OnDestroy() override;

  private:
    std::unique_ptr<engine::HapticsDevice> _haptics;
    std::unique_ptr<engine::ApplicationSettings> _applicationSettings;
    std::vector<std::shared_ptr<void>> _dataAssets;
};

}  // namespace BrannicFramework
