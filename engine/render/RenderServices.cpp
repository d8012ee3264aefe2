#include "engine/render/RenderServices.h"

#include "engine/core/Engine.h"
#include "engine/render/FontCache.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TextureCache.h"

namespace engine {

RenderServices::RenderServices(Engine& engine, Options options) : engine_(engine) {
    device_ = std::make_unique<RenderDevice>(options.device);
    textures_ = std::make_unique<TextureCache>(device_->sdl(), options.resources);
    fonts_ = std::make_unique<FontCache>(*textures_, options.fontDirectory);
    system_ = std::make_unique<RenderSystem>(engine, *device_, textures_.get(), fonts_.get());
    // The screen is right from the first frame's hooks on, not only after the first render.
    device_->fillScreen(engine.screen());
    Services& services = engine.services();
    services.provide<RenderDevice>(device_.get());
    services.provide<TextureCache>(textures_.get());
    services.provide<FontCache>(fonts_.get());
    services.provide<RenderSystem>(system_.get());
}

RenderServices::~RenderServices() {
    Services& services = engine_.services();
    services.provide<RenderSystem>(nullptr);
    services.provide<FontCache>(nullptr);
    services.provide<TextureCache>(nullptr);
    services.provide<RenderDevice>(nullptr);
    system_.reset();
    fonts_.reset();
    textures_.reset();
    device_.reset();
}

void RenderServices::render() {
    system_->render();
}

}  // namespace engine
