/*
 * Keeps the enabled canvases of one engine and runs layout, drawing and hit-testing over them in a
 * shared order. The first access hooks it to the engine's update, which lays out the canvases each
 * time, and drawing lays them out once more before painting. Hit-testing walks the same order
 * backwards. Size changes gathered during a layout pass are announced only after it ends.
 */
#include "engine/ui/CanvasRegistry.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderContext.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// Coarse layer of a canvas, lowest drawn first. A camera canvas without a camera shares band 2
// with the overlays, since it draws as one.
int band(const Canvas& c) {
    switch (c.renderMode()) {
        case RenderMode::WorldSpace:
            return 0;
        case RenderMode::ScreenSpaceCamera:
            return c.rootCanvas()->worldCamera() ? 1 : 2;
        case RenderMode::ScreenSpaceOverlay:
            break;
    }
    return 2;
}

float cameraDepth(const Canvas& c) {
    const Camera* camera = c.rootCanvas()->worldCamera();
    return camera ? camera->depth() : 0.f;
}

}  // namespace

CanvasRegistry& CanvasRegistry::of(Engine& engine) {
    CanvasRegistry& registry = engine.scenes().persistentScene()->attachment<CanvasRegistry>();
    // An unset engine_ marks a newly created registry, so the hooks are added only once.
    if (!registry.engine_) registry.connect(engine);
    return registry;
}

void CanvasRegistry::connect(Engine& engine) {
    engine_ = &engine;
    engine.beforeUpdate.add(life_.lifetime(), [this] {
        ensureRenderPass();
        layoutAll();
    });
    ensureRenderPass();
}

void CanvasRegistry::ensureRenderPass() {
    RenderSystem* system = engine_->services().get<RenderSystem>();
    // Called again on every update and every add, so a render system that appears later is still
    // picked up; comparing with passSystem_ prevents a second pass on the same one.
    if (!system || system == passSystem_) return;
    passSystem_ = system;
    system->addOverlayPass(OVERLAY_PASS_ORDER, life_.lifetime(),
                           [this](RenderContext& render) { draw(render); });
}

int CanvasRegistry::keptLayersReused() const {
    int reused = 0;
    for (const auto& [canvas, layer] : layers_) reused += layer.reused();
    return reused;
}

void CanvasRegistry::add(Canvas* canvas) {
    if (std::find(canvases_.begin(), canvases_.end(), canvas) == canvases_.end()) canvases_.push_back(canvas);
    ensureRenderPass();
}

void CanvasRegistry::remove(Canvas* canvas) {
    std::erase(canvases_, canvas);
    // Layers are keyed by address, so a leftover entry could be taken over by a new canvas
    // allocated at the same place.
    layers_.erase(canvas);
}

// Rebuilds ordered_ on each call and returns a reference to it, so the next call overwrites an
// earlier result.
const std::vector<Canvas*>& CanvasRegistry::drawOrder() {
    ordered_.clear();
    for (Canvas* c : canvases_)
        if (c->drawsSeparately()) ordered_.push_back(c);
    std::sort(ordered_.begin(), ordered_.end(), [](const Canvas* a, const Canvas* b) {
        const int ba = band(*a), bb = band(*b);
        if (ba != bb) return ba < bb;
        if (ba == 1 && cameraDepth(*a) != cameraDepth(*b)) return cameraDepth(*a) < cameraDepth(*b);
        if (a->sortingOrder() != b->sortingOrder()) return a->sortingOrder() < b->sortingOrder();
        // std::sort isn't stable, so the unique serial is what gives equal canvases a fixed order.
        return a->enableSerial() < b->enableSerial();
    });
    return ordered_;
}

void CanvasRegistry::layoutAll() {
    if (inLayoutPass_) return;
    inLayoutPass_ = true;
    // Iterates over a copy, because any drawOrder call made while laying out would rebuild
    // ordered_ under the loop.
    layoutOrder_ = drawOrder();
    for (Canvas* c : layoutOrder_)
        if (c->isRootCanvas()) c->updateLayout();
    inLayoutPass_ = false;
    // Handlers may move, resize, enable or disable things: only once every canvas is laid out.
    raiseDimensionEvents();
}

void CanvasRegistry::draw(RenderContext& render) {
    layoutAll();
    for (Canvas* c : drawOrder())
        if (c->isVisible())
            layers_[c].draw(render, [this, c](RenderContext& into) { painter_.paint(*c, into); });
        else if (auto it = layers_.find(c); it != layers_.end())
            it->second.release();
}

void CanvasRegistry::raycastAll(const glm::vec2& screenPoint, std::vector<RaycastResult>& out) {
    out.clear();
    // Turns the bottom-left origin into the top-left one used by the target: with a height of
    // 1080, y 100 becomes 980.
    const glm::vec2 target(screenPoint.x, static_cast<float>(engine_->screen().height) - screenPoint.y);
    const std::vector<Canvas*>& order = drawOrder();
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        if (!(*it)->isVisible()) continue;
        const std::size_t start = out.size();
        raycaster_.collect(**it, target, screenPoint, out);
        // Canvases come topmost first but each adds its hits bottom first, so only the newly added
        // stretch is reversed: hits A, B from this canvas become B, A, and earlier canvases'
        // results stay in front.
        std::reverse(out.begin() + static_cast<std::ptrdiff_t>(start), out.end());
    }
}

void CanvasRegistry::raiseDimensionEvents() {
    raising_.swap(changed_);
    changed_.clear();
    for (const Ref<RectTransform>& rect : raising_)
        if (RectTransform* r = rect.get()) r->dimensionsChanged.invoke();
    raising_.clear();
}

}  // namespace engine
