#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/render/Color.h"

namespace engine {

class Camera;
class Engine;
class FontCache;
class PrescaledImages;
class RenderContext;
class RenderDevice;
class Renderer;
class TextureCache;

// What the last frame drew, for the run report and tests.
struct RenderStats {
    int cameras = 0;
    int renderers = 0;
    int drawCalls = 0;
    int triangles = 0;
};

// Draws one frame of the engine's scenes: first every camera with a target texture draws into it, then
// every other enabled camera in order of depth clears its rectangle of the screen as its flags say and
// draws the renderers it shows (sorted by sorting order, then far to near, then draw order); then the
// overlay passes run in order over the whole target, which is where the UI draws its canvases (and may
// show the textures). Also keeps the engine's Screen in step with the target.
class RenderSystem {
  public:
    using OverlayPass = std::function<void(RenderContext&)>;

    RenderSystem(Engine& engine, RenderDevice& device, TextureCache* textures, FontCache* fonts);
    ~RenderSystem();
    RenderSystem(const RenderSystem&) = delete;
    RenderSystem& operator=(const RenderSystem&) = delete;

    // Draws and presents a frame.
    void render();
    // Draws a frame without presenting it.
    void draw();

    // Passes run by ascending order (then in the order added) after the cameras. Returns an id for
    // removePass. A pass added with an owner's lifetime goes away with the owner.
    int addOverlayPass(int order, OverlayPass pass);
    int addOverlayPass(int order, Lifetime owner, OverlayPass pass);
    void removeOverlayPass(int id);
    std::size_t overlayPassCount() const;

    // Colour of the target where no camera clears (no camera at all, or viewports not covering it).
    void setClearColor(const Color& color) { clearColor_ = color; }
    const Color& clearColor() const { return clearColor_; }
    const RenderStats& lastStats() const { return stats_; }
    // Whether frames draw from what earlier frames kept (on): scaled copies of large opaque images, and
    // meshes' overlays composed into their texture. Tests compare the pictures with it off. Turning it off
    // drops the scaled copies.
    void setKeepDrawings(bool keep);
    // Scaled copies made since they were last turned on.
    int keptScaledImages() const;

  private:
    struct Pass {
        int id;
        int order;
        bool owned;
        Lifetime owner;
        OverlayPass run;
    };
    void drawCamera(Camera& camera, RenderContext& context, const std::vector<Renderer*>& renderers,
                    int targetWidth, int targetHeight);
    void drawCameraIntoTexture(Camera& camera, const std::vector<Renderer*>& renderers, int& drawCalls,
                               int& triangles);

    Engine& engine_;
    RenderDevice& device_;
    TextureCache* textures_;
    FontCache* fonts_;
    std::vector<Pass> passes_;
    int nextPassId_ = 1;
    Color clearColor_ = Color::black();
    RenderStats stats_;
    std::vector<Renderer*> visible_;
    bool keepDrawings_ = true;
    std::unique_ptr<PrescaledImages> prescaled_;
};

}  // namespace engine
