/*
 * Builds the texture cache, font cache and render system on a device, registers them with the
 * engine, and undoes both on destruction. The two constructors share start and differ in whether
 * the device is owned and registered here.
 */
#include "engine/render/RenderServices.h"

#include "engine/core/Engine.h"
#include "engine/render/FontCache.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TextureCache.h"

namespace engine {

RenderServices::RenderServices(Engine& engine, Options options)
    : engine_(engine),
      ownedDevice_(std::make_unique<RenderDevice>(options.device)),
      device_(ownedDevice_.get()) {
    engine.services().provide<RenderDevice>(device_);
    start(options);
}

RenderServices::RenderServices(Engine& engine, RenderDevice& device, Options options)
    : engine_(engine), device_(&device) {
    start(options);
}

void RenderServices::start(const Options& options) {
    // The order is fixed: the font cache is built on the texture cache, and the render system
    // takes pointers to both.
    textures_ = std::make_unique<TextureCache>(device_->sdl(), options.resources);
    fonts_ = std::make_unique<FontCache>(*textures_, options.fontDirectory);
    system_ = std::make_unique<RenderSystem>(engine_, *device_, textures_.get(), fonts_.get());
    // The screen is right from the first frame's hooks on, not only after the first render.
    device_->fillScreen(engine_.screen());
    Services& services = engine_.services();
    services.provide<TextureCache>(textures_.get());
    services.provide<FontCache>(fonts_.get());
    services.provide<RenderSystem>(system_.get());
}

RenderServices::~RenderServices() {
    Services& services = engine_.services();
    // Entries are cleared while the objects still exist, so a lookup during teardown cannot return
    // a destroyed one.
    services.provide<RenderSystem>(nullptr);
    services.provide<FontCache>(nullptr);
    services.provide<TextureCache>(nullptr);
    // A borrowed device was not registered here, so its entry is left alone.
    if (ownedDevice_) services.provide<RenderDevice>(nullptr);
    system_.reset();
    fonts_.reset();
    textures_.reset();
    ownedDevice_.reset();
}

void RenderServices::render() {
    system_->render();
}

}  // namespace engine
