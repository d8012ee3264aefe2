/*
 * Fills gaps in the engine's services and keeps the loaded data assets alive. Awake creates a
 * haptics device or application settings only where no such service exists yet, and keeps
 * ownership while the engine gets a plain pointer. OnDestroy therefore withdraws those pointers
 * before it frees the objects.
 */
#include "framework/FrameworkRuntime.h"

#include "core/SingletonDataAssetRegistry.h"
#include "engine/core/Engine.h"
#include "engine/input/HapticsDevice.h"
#include "engine/platform/ApplicationSettings.h"

namespace BrannicFramework {

FrameworkRuntime::FrameworkRuntime() = default;
// Defined here because the header only forward-declares the two owned classes, and unique_ptr
// needs the full types to delete them.
FrameworkRuntime::~FrameworkRuntime() = default;

void FrameworkRuntime::Awake() {
    engine::Services& services = engine().services();
    if (!services.get<engine::HapticsDevice>()) {
        // Headless runs never touch real devices: the run must not depend on what is plugged in.
        _haptics = std::make_unique<engine::HapticsDevice>(!engine().headless());
        services.provide<engine::HapticsDevice>(_haptics.get());
    }
    if (!services.get<engine::ApplicationSettings>()) {
        _applicationSettings = std::make_unique<engine::ApplicationSettings>();
        services.provide<engine::ApplicationSettings>(_applicationSettings.get());
    }
}

void FrameworkRuntime::OnDestroy() {
    engine::Services& services = engine().services();
    // Someone may have provided another device since Awake; only our own pointer is withdrawn.
    if (_haptics && services.get<engine::HapticsDevice>() == _haptics.get())
        services.provide<engine::HapticsDevice>(nullptr);
    if (_applicationSettings && services.get<engine::ApplicationSettings>() == _applicationSettings.get())
        services.provide<engine::ApplicationSettings>(nullptr);
    _haptics.reset();
    _applicationSettings.reset();
    _dataAssets.clear();
}

void FrameworkRuntime::LoadDataAssets(const engine::Resources& resources) {
    _dataAssets = BrannicTools::Core::SingletonDataAssetRegistry::LoadAll(resources);
}

}  // namespace BrannicFramework
