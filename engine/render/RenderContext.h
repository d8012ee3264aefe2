#pragma once
#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/render/Color.h"
#include "engine/render/RecordedDraw.h"
#include "engine/render/Rect.h"
#include "engine/render/TextStyle.h"
#include "engine/render/Vertex.h"

struct SDL_Renderer;

namespace engine {

struct CameraView;
class FontCache;
class PrescaledImages;
class Texture;
class TextureCache;

// Drawing on the render target for one frame: what renderers and overlay passes (the UI's canvases)
// draw with. Every primitive ends in SDL_RenderGeometry, so everything is tinted, alpha-blended and
// clipped the same way on the accelerated and the software renderer. Coordinates are target pixels
// with the origin at the top left; texture coordinates (uv rectangles, Vertex2D) have their origin at
// the image's top left. Rotations are in degrees, counter-clockwise as seen on screen.
//
// Untrusted geometry is tolerated: out-of-range indices and non-finite or absurdly far vertices drop
// the triangles they belong to.
class RenderContext {
  public:
    RenderContext(SDL_Renderer* renderer, TextureCache* textures, FontCache* fonts, int width, int height);
    ~RenderContext();
    RenderContext(const RenderContext&) = delete;
    RenderContext& operator=(const RenderContext&) = delete;

    SDL_Renderer* sdl() const { return renderer_; }
    // Null when the owner has none (then textured and text drawing do nothing).
    TextureCache* textures() const { return textures_; }
    FontCache* fonts() const { return fonts_; }
    int width() const { return width_; }
    int height() const { return height_; }

    void fillRect(const Rect& rect, const Color& color);
    // Corners are anti-aliased quarter discs of the given radius (clamped to half the shorter side).
    void fillRoundedRect(const Rect& rect, float radius, const Color& color);
    void fillCircle(const glm::vec2& centre, float radius, const Color& color);
    void drawLine(const glm::vec2& from, const glm::vec2& to, float width, const Color& color);
    // A convex polygon (a fan from its first point), in one colour.
    void fillPolygon(std::span<const glm::vec2> points, const Color& color);
    // texture into dst, rotated about the pivot (0..1 inside dst); uv picks part of the image and
    // flips it with a negative width or height. A null texture fills with the tint.
    void drawTexture(const Texture* texture, const Rect& dst, const Color& tint = Color::white(),
                     float rotationDegrees = 0.f, const glm::vec2& pivot = {0.5f, 0.5f},
                     const Rect& uv = {0.f, 0.f, 1.f, 1.f});
    // Triangles with per-vertex colours and UVs; no indices means consecutive triples.
    void drawTriangles(const Texture* texture, std::span<const Vertex2D> vertices,
                       std::span<const int> indices = {});

    // World triangles projected through a camera, clipped at its near plane and dropped beyond its far
    // plane. Appends target vertices (three per triangle) to out and returns their pixel bounds.
    static Rect projectTriangles(const CameraView& view, std::span<const WorldVertex> vertices,
                                 std::span<const int> indices, std::vector<Vertex2D>& out);
    void drawWorldTriangles(const CameraView& view, const Texture* texture,
                            std::span<const WorldVertex> vertices, std::span<const int> indices = {});

    // Clipping nests: each rectangle is intersected with the one in force.
    void pushClipRect(const Rect& rect);
    void popClipRect();
    // The clip in force, or the whole target.
    Rect clipRect() const;
    // Drops every clip.
    void resetClip();

    // Draws text with its rectangle's pivot (0..1) at position; returns the drawn size in pixels.
    glm::vec2 drawText(std::string_view text, const TextStyle& style, const glm::vec2& position,
                       const glm::vec2& pivot = {0.f, 0.f}, float rotationDegrees = 0.f, float scale = 1.f);
    glm::vec2 measureText(std::string_view text, const TextStyle& style) const;

    // Runs draw with a context on target (a render-target texture) instead of this one's target, then
    // draws here again, clip included. False when target cannot be drawn into.
    bool drawInto(const Texture& target, const std::function<void(RenderContext&)>& draw);
    // While into is set, draws are recorded there instead of drawn (null: drawn again). When the first draw
    // recorded fails worthFirst, it is drawn, into is emptied and the draws that follow are drawn directly.
    void recordInto(std::vector<RecordedDraw>* into,
                    std::function<bool(const RecordedDraw&)> worthFirst = nullptr) {
        recording_ = into;
        worthRecording_ = std::move(worthFirst);
    }
    // Draws recorded draws as they were recorded, clips included.
    void replay(std::span<const RecordedDraw> draws);
    // SDL's software renderer (headless, or a window without a GPU).
    bool software() const { return software_; }

    // Where large opaque images drawn scaled keep their scaled copy (software renderer). With none, nothing
    // is drawn from what earlier frames kept: images are scaled anew and meshes draw their overlay pass.
    void setPrescaledImages(PrescaledImages* prescaled) { prescaled_ = prescaled; }
    bool keepsDrawings() const { return prescaled_ != nullptr; }

    int drawCalls() const { return drawCalls_; }
    int triangleCount() const { return triangles_; }

  private:
    struct Scratch;
    void applyClip();
    // Appends the rectangle made by the two triangles six[0..2], six[3..5] (indices into the converted
    // vertices), cut to bounds; on the software renderer also put on whole pixels. The texture's size
    // (0 without one) serves a texture that stays on one column or row.
    void appendClippedRect(const int* six, const Rect& bounds, int textureWidth, int textureHeight);
    bool clippedAway() const;
    // Fills the converted draw unblended if it is only rectangles; false (nothing drawn) otherwise.
    bool fillOpaqueRects();
    // Copies the converted draw, one large opaque scaled rectangle, from its kept scaled copy; false
    // (nothing drawn) when it is not such a draw or no copy is kept.
    bool copyPrescaled(const Texture& texture);

    SDL_Renderer* renderer_;
    TextureCache* textures_;
    FontCache* fonts_;
    int width_;
    int height_;
    // SDL's software rasteriser needs large textured triangles cut up (see SoftwareTriangleSplitter).
    bool software_ = false;
    std::vector<Rect> clips_;
    std::vector<Vertex2D> projected_;
    std::unique_ptr<Scratch> scratch_;
    PrescaledImages* prescaled_ = nullptr;
    std::vector<RecordedDraw>* recording_ = nullptr;
    std::function<bool(const RecordedDraw&)> worthRecording_;
    int drawCalls_ = 0;
    int triangles_ = 0;
};

}  // namespace engine
