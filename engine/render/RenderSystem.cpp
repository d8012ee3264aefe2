/*
 * Draws a frame from the engine's cameras and renderers: cameras with a target texture first, then
 * those on the screen, then the overlay passes, and presents it. For each camera the renderers are
 * filtered by its mask, sorted and drawn through a RenderContext, whose counts end up in stats_.
 * Overlay passes stay sorted by order and may be tied to an owner, whose end drops them. Scaled
 * images live in prescaled_ from frame to frame while keepDrawings_ is on.
 */
#include "engine/render/RenderSystem.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/PrescaledImages.h"
#include "engine/render/RenderContext.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"

namespace engine {

RenderSystem::RenderSystem(Engine& engine, RenderDevice& device, TextureCache* textures, FontCache* fonts)
    : engine_(engine), device_(device), textures_(textures), fonts_(fonts) {}

RenderSystem::~RenderSystem() = default;

void RenderSystem::setKeepDrawings(bool keep) {
    keepDrawings_ = keep;
    // Turning this off frees the kept images at once; turning it on creates nothing until the next
    // draw.
    if (!keep) prescaled_.reset();
}

int RenderSystem::keptScaledImages() const {
    return prescaled_ ? prescaled_->made() : 0;
}

void RenderSystem::render() {
    draw();
    device_.present();
}

void RenderSystem::draw() {
    // Reset ahead of the device check, so a device that is not open does not go on reporting an
    // older frame's counts.
    stats_ = {};
    if (!device_.ok()) return;
    const std::vector<Camera*> cameras = Camera::allCameras(engine_);
    const std::vector<Renderer*> renderers = engine_.findObjectsOfType<Renderer>();
    // Pictures first: the screen may show them, and the screen's target must not change under its drawing.
    int offscreenDrawCalls = 0;
    // Each texture camera draws through a context of its own, so its counts are gathered here and
    // added to the screen context's at the end.
    int offscreenTriangles = 0;
    for (Camera* camera : cameras)
        if (camera->targetTexture())
            drawCameraIntoTexture(*camera, renderers, offscreenDrawCalls, offscreenTriangles);

    // This may pick up a new window size, so it must run before the screen is filled in and the
    // context is built from width and height.
    device_.beginFrame(clearColor_);
    device_.fillScreen(engine_.screen());
    RenderContext context(device_.sdl(), textures_, fonts_, device_.width(), device_.height());
    // Made on the first frame that wants it. With keepDrawings_ off the pointer is null, and the
    // context keeps nothing between frames.
    if (keepDrawings_ && !prescaled_) prescaled_ = std::make_unique<PrescaledImages>(device_.sdl());
    context.setPrescaledImages(prescaled_.get());
    for (Camera* camera : cameras)
        if (!camera->targetTexture())
            drawCamera(*camera, context, renderers, device_.width(), device_.height());
    stats_.cameras = static_cast<int>(cameras.size());

    // Copy: a pass may add or remove passes while it runs.
    std::erase_if(passes_, [](const Pass& p) { return p.owned && p.owner.expired(); });
    const std::vector<Pass> passes = passes_;
    for (const Pass& pass : passes) {
        // Checked again because an earlier pass in this loop may have ended the owner. An unowned
        // pass removed meanwhile still runs this once, from the copy.
        if (pass.owned && pass.owner.expired()) continue;
        pass.run(context);
        context.resetClip();  // a pass that forgot to pop must not clip the next one
    }
    stats_.drawCalls = context.drawCalls() + offscreenDrawCalls;
    stats_.triangles = context.triangleCount() + offscreenTriangles;
}

void RenderSystem::drawCameraIntoTexture(Camera& camera, const std::vector<Renderer*>& renderers,
                                         int& drawCalls, int& triangles) {
    RenderTexture& target = *camera.targetTexture();
    if (!textures_ || !target.ensure(*textures_)) return;
    SDL_Renderer* sdl = device_.sdl();
    SDL_Texture* texture = target.texture()->sdl();
    if (SDL_SetRenderTarget(sdl, texture) != 0) return;
    // The picture starts transparent where the camera does not clear, so the screen shows through it.
    SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(sdl, 0, 0, 0, 0);
    SDL_RenderClear(sdl);
    SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_BLEND);
    {
        // Sized to the texture instead of the screen, with its own clip stack and counters.
        RenderContext context(sdl, textures_, fonts_, target.width(), target.height());
        context.setPrescaledImages(prescaled_.get());
        drawCamera(camera, context, renderers, target.width(), target.height());
        drawCalls += context.drawCalls();
        triangles += context.triangleCount();
    }
    // Null selects the default target again. Without it beginFrame would measure and clear this
    // texture instead of the screen.
    SDL_SetRenderTarget(sdl, nullptr);
    target.countFrame();
}

void RenderSystem::drawCamera(Camera& camera, RenderContext& context, const std::vector<Renderer*>& renderers,
                              int targetWidth, int targetHeight) {
    const CameraView view = camera.view(targetWidth, targetHeight);
    // Leaves before the clip is pushed, so pushes and pops stay paired.
    if (view.pixelRect.empty()) return;
    context.pushClipRect(view.pixelRect);
    if (camera.clearFlags() == CameraClearFlags::SolidColor) {
        // Clearing replaces what is there, whatever the background's alpha.
        const Color& c = camera.backgroundColor();
        SDL_Renderer* sdl = device_.sdl();
        SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(sdl, Color::toByte(c.r), Color::toByte(c.g), Color::toByte(c.b),
                               Color::toByte(c.a));
        // The view's rectangle cut to the clip in force, so pixels outside this camera's view keep
        // what earlier cameras drew.
        const Rect r = context.clipRect();
        const SDL_FRect rect{r.x, r.y, r.width, r.height};
        SDL_RenderFillRectF(sdl, &rect);
        SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_BLEND);
    }

    // Depth and draw order are worked out once per renderer, not again at each comparison of the
    // sort.
    struct Entry {
        Renderer* renderer;
        float depth;
        float drawOrder;
    };
    std::vector<Entry> entries;
    entries.reserve(renderers.size());
    for (Renderer* r : renderers)
        if (r->isVisibleTo(view.cullingMask))
            entries.push_back({r, view.toCamera(r->sortPosition()).z, r->drawOrder()});
    // Sorting order outranks depth: entries with (order, depth) of (0, 5), (1, 20) and (0, 9) are
    // drawn as (0, 9), (0, 5), (1, 20). Full ties keep the order in which the renderers were
    // found.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (a.renderer->sortingOrder() != b.renderer->sortingOrder())
            return a.renderer->sortingOrder() < b.renderer->sortingOrder();
        if (a.depth != b.depth) return a.depth > b.depth;  // painter's order: far first
        return a.drawOrder < b.drawOrder;
    });
    for (const Entry& e : entries) e.renderer->render(context, view);
    // Summed over cameras, so a renderer drawn by two of them counts twice.
    stats_.renderers += static_cast<int>(entries.size());
    context.popClipRect();
}

int RenderSystem::addOverlayPass(int order, OverlayPass pass) {
    const int id = nextPassId_++;
    Pass p{id, order, false, {}, std::move(pass)};
    // Insert after every pass of the same or lower order: stable by insertion.
    auto at = std::upper_bound(passes_.begin(), passes_.end(), order,
                               [](int o, const Pass& q) { return o < q.order; });
    // With orders 0, 5, 5, 10 in the list, a new 5 goes in just before the 10 and so runs after
    // the older fives.
    passes_.insert(at, std::move(p));
    return id;
}

int RenderSystem::addOverlayPass(int order, Lifetime owner, OverlayPass pass) {
    const int id = addOverlayPass(order, std::move(pass));
    for (Pass& p : passes_)
        if (p.id == id) {
            // Tells a pass with an owner from one without: the expiry checks look at owner only
            // when this is set.
            p.owned = true;
            p.owner = std::move(owner);
        }
    return id;
}

void RenderSystem::removeOverlayPass(int id) {
    // An unknown id removes nothing. A running pass may call this, even for itself, because draw
    // walks a copy of the list.
    std::erase_if(passes_, [id](const Pass& p) { return p.id == id; });
}

std::size_t RenderSystem::overlayPassCount() const {
    // Passes whose owner is gone are left out here, though they stay in passes_ until the next
    // draw erases them.
    return static_cast<std::size_t>(std::count_if(
        passes_.begin(), passes_.end(), [](const Pass& p) { return !(p.owned && p.owner.expired()); }));
}

}  // namespace engine
