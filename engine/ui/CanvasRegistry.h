#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/render/OpaqueLayerCache.h"
#include "engine/ui/CanvasPainter.h"
#include "engine/ui/CanvasRaycaster.h"
#include "engine/ui/RaycastResult.h"

namespace engine {

class Canvas;
class Engine;
class RectTransform;
class RenderContext;
class RenderSystem;

// The engine's enabled canvases, in one place so drawing and hit-testing agree on their order. It lives
// beside the persistent scene, which lasts as long as the engine and outlives every object, so canvases can
// leave it while they are destroyed at shutdown. At the start of every frame it lays the canvases out (so
// layouts react to window resizes before anything reads them) and makes sure its one overlay pass is
// registered with the render system, which then draws every canvas in order after the game's cameras.
class CanvasRegistry : public SceneAttachment {
  public:
    // After the game's cameras and below debugging overlays.
    static constexpr int OVERLAY_PASS_ORDER = 1000;

    static CanvasRegistry& of(Engine& engine);

    void add(Canvas* canvas);
    void remove(Canvas* canvas);
    std::uint64_t nextSerial() { return ++serial_; }
    const std::vector<Canvas*>& canvases() const { return canvases_; }
    // Frames of canvases drawn from their kept picture (tests and checks).
    int keptLayersReused() const;

    // Canvases that draw on their own, bottom first: world canvases, then camera canvases (by camera depth),
    // then overlays; within each by sorting order, then enable order.
    const std::vector<Canvas*>& drawOrder();

    void layoutAll();
    void draw(RenderContext& render);
    // Every graphic under a screen point (pixels, origin bottom left), topmost first.
    void raycastAll(const glm::vec2& screenPoint, std::vector<RaycastResult>& out);

    // Rectangles whose size changed during a layout pass; their events are raised once the pass is over.
    std::vector<Ref<RectTransform>>& changedRects() { return changed_; }
    void raiseDimensionEvents();
    bool inLayoutPass() const { return inLayoutPass_; }

  private:
    void connect(Engine& engine);
    void ensureRenderPass();

    Engine* engine_ = nullptr;
    LifeToken life_;
    RenderSystem* passSystem_ = nullptr;
    std::vector<Canvas*> canvases_;
    std::vector<Canvas*> ordered_;
    std::vector<Canvas*> layoutOrder_;
    bool inLayoutPass_ = false;
    std::vector<Ref<RectTransform>> changed_;
    std::vector<Ref<RectTransform>> raising_;
    std::uint64_t serial_ = 0;
    CanvasPainter painter_;
    // Each canvas's still, screen-covering part kept as a picture (a loading screen): see OpaqueLayerCache.
    std::map<const Canvas*, OpaqueLayerCache> layers_;
    CanvasRaycaster raycaster_;
};

}  // namespace engine
