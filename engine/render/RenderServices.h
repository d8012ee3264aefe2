#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "engine/render/RenderDevice.h"

namespace engine {

class Engine;
class FontCache;
class RenderSystem;
class Resources;
class TextureCache;

// The rendering layer of a run in one piece: the device (window or off-screen surface), the texture
// and font caches and the render system, provided to the engine as services for as long as this
// object lives (TextureCache, FontCache, RenderSystem, and RenderDevice when it owns the device) and
// withdrawn before it goes. Images come from the engine's Resources service unless resources are given.
class RenderServices {
  public:
    struct Options {
        RenderDevice::Options device;
        std::filesystem::path fontDirectory;  // empty: the system's DejaVu fonts
        const Resources* resources = nullptr;
    };

    // Opens its own device from options.device.
    RenderServices(Engine& engine, Options options);
    // Draws on a device someone else owns (and provides); it must outlive this object.
    RenderServices(Engine& engine, RenderDevice& device, Options options);
    ~RenderServices();
    RenderServices(const RenderServices&) = delete;
    RenderServices& operator=(const RenderServices&) = delete;

    // False (logged) when the device could not be opened; rendering then does nothing.
    bool ok() const { return device_->ok(); }

    RenderDevice& device() { return *device_; }
    TextureCache& textures() { return *textures_; }
    FontCache& fonts() { return *fonts_; }
    RenderSystem& system() { return *system_; }

    // Draws and presents one frame (call after Engine::frame).
    void render();
    [[nodiscard]] bool screenshot(const std::string& path) { return device_->screenshot(path); }

  private:
    Engine& engine_;
    void start(const Options& options);

    // Declared in dependency order: the caches release their textures before the device goes.
    std::unique_ptr<RenderDevice> ownedDevice_;
    RenderDevice* device_;
    std::unique_ptr<TextureCache> textures_;
    std::unique_ptr<FontCache> fonts_;
    std::unique_ptr<RenderSystem> system_;
};

}  // namespace engine
