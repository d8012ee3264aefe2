#include "engine/render/RenderContext.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>
#include <utility>

#include "engine/render/CameraView.h"
#include "engine/render/FontCache.h"
#include "engine/render/PrescaledImages.h"
#include "engine/render/SoftwareTriangleSplitter.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {

// Beyond this many pixels from the target a vertex is a sign of broken geometry, and the software
// rasteriser's fixed-point maths would overflow on it.
constexpr float kMaxCoordinate = 1 << 22;

bool usable(const glm::vec2& p) {
    return std::isfinite(p.x) && std::isfinite(p.y) && std::abs(p.x) < kMaxCoordinate &&
           std::abs(p.y) < kMaxCoordinate;
}

// SDL refuses a whole draw when one texture coordinate leaves [0, 1], and computed meshes (a carved body)
// miss the edge by a rounding error now and then: those are brought back in rather than losing the draw.
float uvInRange(float c) {
    return std::isfinite(c) ? std::clamp(c, 0.f, 1.f) : 0.f;
}

SDL_Vertex toSdl(const Vertex2D& v) {
    return {{v.position.x, v.position.y},
            {Color::toByte(v.color.r), Color::toByte(v.color.g), Color::toByte(v.color.b),
             Color::toByte(v.color.a)},
            {uvInRange(v.uv.x), uvInRange(v.uv.y)}};
}

WorldVertex lerpVertex(const WorldVertex& a, const WorldVertex& b, float t) {
    return {a.position + (b.position - a.position) * t, Color::lerp(a.color, b.color, t),
            a.uv + (b.uv - a.uv) * t};
}

Vertex2D lerpVertex(const Vertex2D& a, const Vertex2D& b, float t) {
    return {a.position + (b.position - a.position) * t, Color::lerp(a.color, b.color, t),
            a.uv + (b.uv - a.uv) * t};
}

// Sutherland–Hodgman against the four sides of r; polygon is replaced by the part inside.
void clipToRect(std::vector<Vertex2D>& polygon, std::vector<Vertex2D>& spare, const Rect& r) {
    const auto side = [&](int axis, float limit, bool keepAbove) {
        spare.clear();
        const std::size_t n = polygon.size();
        for (std::size_t i = 0; i < n; ++i) {
            const Vertex2D& a = polygon[i];
            const Vertex2D& b = polygon[(i + 1) % n];
            const float da = keepAbove ? a.position[axis] - limit : limit - a.position[axis];
            const float db = keepAbove ? b.position[axis] - limit : limit - b.position[axis];
            if (da >= 0.f) spare.push_back(a);
            if ((da >= 0.f) != (db >= 0.f)) {
                Vertex2D v = lerpVertex(a, b, da / (da - db));
                v.position[axis] = limit;
                spare.push_back(v);
            }
        }
        polygon.swap(spare);
    };
    side(0, r.x, true);
    side(0, r.xMax(), false);
    side(1, r.y, true);
    side(1, r.yMax(), false);
}

// Texture coordinates spanning the one texel at c of an image size texels across, chosen a quarter texel
// inside its edges so that SDL's truncating conversion to texels gives exactly that texel.
std::pair<float, float> texelBand(float c, int size) {
    if (size <= 1) return {0.f, 1.f};
    const int texel = std::clamp(static_cast<int>(std::floor(c * float(size))), 0, size - 2);
    return {(float(texel) + 0.25f) / float(size), (float(texel) + 1.25f) / float(size)};
}

}  // namespace

// Conversion buffers, kept across calls so a frame does not allocate per draw.
struct RenderContext::Scratch {
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    std::vector<Vertex2D> polygon;
    std::vector<Vertex2D> clipped;
};

RenderContext::RenderContext(SDL_Renderer* renderer, TextureCache* textures, FontCache* fonts, int width,
                             int height)
    : renderer_(renderer),
      textures_(textures),
      fonts_(fonts),
      width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      scratch_(std::make_unique<Scratch>()) {
    SDL_RendererInfo info{};
    software_ =
        renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

RenderContext::~RenderContext() {
    if (renderer_ && !clips_.empty()) SDL_RenderSetClipRect(renderer_, nullptr);
}

void RenderContext::appendClippedRect(const int* six, const Rect& bounds, int textureWidth,
                                      int textureHeight) {
    Scratch& s = *scratch_;
    const SDL_Vertex* first = &s.vertices[static_cast<std::size_t>(six[0])];
    float x0 = first->position.x, x1 = x0, y0 = first->position.y, y1 = y0;
    float u0 = first->tex_coord.x, u1 = u0, v0 = first->tex_coord.y, v1 = v0;
    for (int k = 0; k < 6; ++k) {
        const SDL_Vertex& p = s.vertices[static_cast<std::size_t>(six[k])];
        if (p.position.x < x0) x0 = p.position.x, u0 = p.tex_coord.x;
        if (p.position.x > x1) x1 = p.position.x, u1 = p.tex_coord.x;
        if (p.position.y < y0) y0 = p.position.y, v0 = p.tex_coord.y;
        if (p.position.y > y1) y1 = p.position.y, v1 = p.tex_coord.y;
    }
    float cx0 = std::max(x0, bounds.x), cx1 = std::min(x1, bounds.xMax());
    float cy0 = std::max(y0, bounds.y), cy1 = std::min(y1, bounds.yMax());
    if (cx0 >= cx1 || cy0 >= cy1) return;
    const auto u = [&](float x) { return u0 + (u1 - u0) * (x - x0) / (x1 - x0); };
    const auto v = [&](float y) { return v0 + (v1 - v0) * (y - y0) / (y1 - y0); };
    float ua = u(cx0), ub = u(cx1), va = v(cy0), vb = v(cy1);
    if (software_) {
        // SDL blits a rectangle at its truncated position and size, so two rectangles sharing a
        // fractional edge leave a gap or an overlap between them: the hairlines across nine-patches.
        // On whole pixels they tile exactly and cover the pixels whose centres they contain, as a GPU
        // does. The texture keeps the mapping of the unsnapped rectangle (off by under half a pixel).
        cx0 = std::floor(cx0 + 0.5f), cx1 = std::floor(cx1 + 0.5f);
        cy0 = std::floor(cy0 + 0.5f), cy1 = std::floor(cy1 + 0.5f);
        if (cx0 >= cx1 || cy0 >= cy1) return;
        // A band stretching one column or row of the image: SDL would take its zero-texel source as
        // "no texture" and fill the colour, so it gets the one texel it stands on.
        if (ua == ub) std::tie(ua, ub) = texelBand(ua, textureWidth);
        if (va == vb) std::tie(va, vb) = texelBand(va, textureHeight);
    }
    const SDL_Color color = first->color;
    const int base = static_cast<int>(s.vertices.size());
    s.vertices.push_back({{cx0, cy0}, color, {ua, va}});
    s.vertices.push_back({{cx1, cy0}, color, {ub, va}});
    s.vertices.push_back({{cx1, cy1}, color, {ub, vb}});
    s.vertices.push_back({{cx0, cy1}, color, {ua, vb}});
    // Top-left first and clockwise on screen: the order in which SDL recognises a rectangle.
    s.indices.insert(s.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

void RenderContext::drawTriangles(const Texture* texture, std::span<const Vertex2D> vertices,
                                  std::span<const int> indices) {
    if (!renderer_ || vertices.empty() || clippedAway()) return;
    SDL_Texture* sdlTexture = nullptr;
    if (texture) {
        sdlTexture = texture->sdl();
        if (!sdlTexture) return;  // released with its renderer
    }
    if (recording_) {
        // The texture is held until the replay; one that no shared pointer owns cannot be.
        std::shared_ptr<const Texture> held = texture ? texture->weak_from_this().lock() : nullptr;
        const bool holdable = !texture || held;
        if (holdable) {
            recording_->push_back({std::move(held),
                                   texture ? texture->id() : 0,
                                   {vertices.begin(), vertices.end()},
                                   {indices.begin(), indices.end()},
                                   clipRect()});
            if (recording_->size() > 1 || !worthRecording_ || worthRecording_(recording_->front())) return;
        }
        // The recording ends here: what it holds (this draw too, when it could be held) is drawn now, and
        // what follows as it comes.
        std::vector<RecordedDraw>* recorded = recording_;
        recordInto(nullptr);
        replay(*recorded);
        recorded->clear();
        if (holdable) return;
    }
    // Triangles reaching outside the clip are cut to it here: SDL's software rasteriser mis-maps
    // textures on, and can crash over, triangles that extend past the target.
    const Rect bounds = clipRect();
    const auto inside = [&bounds](const glm::vec2& p) {
        return p.x >= bounds.x && p.x <= bounds.xMax() && p.y >= bounds.y && p.y <= bounds.yMax();
    };
    Scratch& s = *scratch_;
    s.vertices.clear();
    s.indices.clear();
    s.vertices.reserve(vertices.size());
    for (const Vertex2D& v : vertices) s.vertices.push_back(toSdl(v));
    const int n = static_cast<int>(vertices.size());
    const std::size_t count =
        indices.empty() ? vertices.size() - vertices.size() % 3 : indices.size() - indices.size() % 3;
    const auto corner = [&](std::size_t i) { return indices.empty() ? static_cast<int>(i) : indices[i]; };
    const auto valid = [&](int i) {
        return i >= 0 && i < n && usable(vertices[static_cast<std::size_t>(i)].position);
    };
    for (std::size_t t = 0; t < count; t += 3) {
        // A rectangle (two triangles on two x and two y values, texture following) is cut to the clip
        // as a rectangle, so it stays one: the software renderer blits those, quickly and exactly.
        if (t + 5 < count) {
            int six[6];
            bool all = true;
            for (std::size_t k = 0; k < 6; ++k) all = all && valid(six[k] = corner(t + k));
            if (all && SoftwareTriangleSplitter::formsAxisAlignedRect(s.vertices, six, six + 3, software_)) {
                appendClippedRect(six, bounds, texture ? texture->width() : 0,
                                  texture ? texture->height() : 0);
                t += 3;
                continue;
            }
        }
        int tri[3];
        bool ok = true;
        bool contained = true;
        for (int k = 0; k < 3; ++k) {
            tri[k] = corner(t + static_cast<std::size_t>(k));
            ok = ok && valid(tri[k]);
            if (ok) contained = contained && inside(vertices[static_cast<std::size_t>(tri[k])].position);
        }
        if (!ok) continue;
        if (contained) {
            s.indices.insert(s.indices.end(), tri, tri + 3);
            continue;
        }
        s.polygon.assign({vertices[static_cast<std::size_t>(tri[0])],
                          vertices[static_cast<std::size_t>(tri[1])],
                          vertices[static_cast<std::size_t>(tri[2])]});
        clipToRect(s.polygon, s.clipped, bounds);
        if (s.polygon.size() < 3) continue;
        const int base = static_cast<int>(s.vertices.size());
        for (const Vertex2D& v : s.polygon) s.vertices.push_back(toSdl(v));
        for (int k = 1; k + 1 < static_cast<int>(s.polygon.size()); ++k)
            s.indices.insert(s.indices.end(), {base, base + k, base + k + 1});
    }
    if (s.indices.empty()) return;
    // Nothing of an opaque draw shows what is under it, so it is copied rather than blended: several
    // times cheaper for a full-screen backdrop, with the same pixels.
    const bool opaque =
        (!texture || texture->opaque()) && std::all_of(s.indices.begin(), s.indices.end(), [&s](int i) {
            return s.vertices[static_cast<std::size_t>(i)].color.a == 255;
        });
    if (opaque && !texture && software_ && fillOpaqueRects()) return;
    if (opaque && texture && software_ && prescaled_ && copyPrescaled(*texture)) return;
    if (software_ && texture)
        SoftwareTriangleSplitter::split(s.vertices, s.indices, std::max(texture->width(), texture->height()));
    if (opaque && sdlTexture) SDL_SetTextureBlendMode(sdlTexture, SDL_BLENDMODE_NONE);
    if (SDL_RenderGeometry(renderer_, sdlTexture, s.vertices.data(), static_cast<int>(s.vertices.size()),
                           s.indices.data(), static_cast<int>(s.indices.size())) == 0) {
        ++drawCalls_;
        triangles_ += static_cast<int>(s.indices.size() / 3);
    }
    if (opaque && sdlTexture) SDL_SetTextureBlendMode(sdlTexture, SDL_BLENDMODE_BLEND);
}

bool RenderContext::fillOpaqueRects() {
    // SDL's software renderer fills an untextured rectangle blended whatever its alpha; filled here
    // unblended instead, when the draw is rectangles alone (as written by appendClippedRect).
    Scratch& s = *scratch_;
    const auto at = [&s](std::size_t k) { return s.vertices[static_cast<std::size_t>(s.indices[k])]; };
    if (s.indices.size() % 6 != 0) return false;
    for (std::size_t k = 0; k < s.indices.size(); k += 6) {
        const int b = s.indices[k];
        const int expected[6] = {b, b + 1, b + 2, b, b + 2, b + 3};
        if (!std::equal(expected, expected + 6, s.indices.begin() + std::ptrdiff_t(k))) return false;
        // Triangles kept whole can follow the same pattern (a turned quad, a line): upright ones only.
        const SDL_FPoint p0 = at(k).position, p1 = at(k + 1).position, p2 = at(k + 2).position,
                         p3 = at(k + 5).position;
        if (!(p0.y == p1.y && p1.x == p2.x && p2.y == p3.y && p3.x == p0.x && p0.x < p1.x && p0.y < p3.y))
            return false;
    }
    SDL_BlendMode previous = SDL_BLENDMODE_BLEND;
    SDL_GetRenderDrawBlendMode(renderer_, &previous);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    for (std::size_t k = 0; k < s.indices.size(); k += 6) {
        const SDL_Vertex topLeft = at(k), bottomRight = at(k + 2);
        const SDL_FRect rect{topLeft.position.x, topLeft.position.y,
                             bottomRight.position.x - topLeft.position.x,
                             bottomRight.position.y - topLeft.position.y};
        SDL_SetRenderDrawColor(renderer_, topLeft.color.r, topLeft.color.g, topLeft.color.b, 255);
        SDL_RenderFillRectF(renderer_, &rect);
    }
    SDL_SetRenderDrawBlendMode(renderer_, previous);
    ++drawCalls_;
    triangles_ += static_cast<int>(s.indices.size() / 3);
    return true;
}

bool RenderContext::copyPrescaled(const Texture& texture) {
    Scratch& s = *scratch_;
    // A texture drawn into (a camera's picture) changes under the same draw: its copy would go stale.
    if (texture.live() || s.indices.size() != 6) return false;
    const int b = s.indices[0];
    const int expected[6] = {b, b + 1, b + 2, b, b + 2, b + 3};
    if (!std::equal(expected, expected + 6, s.indices.begin())) return false;
    const SDL_Vertex& topLeft = s.vertices[static_cast<std::size_t>(b)];
    const SDL_Vertex& topRight = s.vertices[static_cast<std::size_t>(b + 1)];
    const SDL_Vertex& bottomRight = s.vertices[static_cast<std::size_t>(b + 2)];
    const SDL_Vertex& bottomLeft = s.vertices[static_cast<std::size_t>(b + 3)];
    // An upright rectangle on whole pixels, as appendClippedRect writes them, with the texture following.
    const SDL_FPoint p0 = topLeft.position, p2 = bottomRight.position;
    if (!(topRight.position.y == p0.y && topRight.position.x == p2.x && bottomLeft.position.x == p0.x &&
          bottomLeft.position.y == p2.y && p0.x < p2.x && p0.y < p2.y))
        return false;
    if (p0.x != std::floor(p0.x) || p0.y != std::floor(p0.y) || p2.x != std::floor(p2.x) ||
        p2.y != std::floor(p2.y))
        return false;
    if (topRight.tex_coord.y != topLeft.tex_coord.y || bottomLeft.tex_coord.x != topLeft.tex_coord.x ||
        bottomRight.tex_coord.x != topRight.tex_coord.x || bottomRight.tex_coord.y != bottomLeft.tex_coord.y)
        return false;
    const int width = static_cast<int>(p2.x - p0.x), height = static_cast<int>(p2.y - p0.y);
    // Worth a copy only for a good part of the target drawn at another size than its texels.
    if (static_cast<long>(width) * height * 8 < static_cast<long>(width_) * height_) return false;
    const float texelsWide = std::abs(bottomRight.tex_coord.x - topLeft.tex_coord.x) * float(texture.width());
    const float texelsHigh =
        std::abs(bottomRight.tex_coord.y - topLeft.tex_coord.y) * float(texture.height());
    if (std::abs(texelsWide - float(width)) < 0.5f && std::abs(texelsHigh - float(height)) < 0.5f)
        return false;
    SDL_Texture* copy =
        prescaled_->scaled(texture, width, height, topLeft.tex_coord, bottomRight.tex_coord, topLeft.color);
    // Making a copy switched the render target and back, which drops the clip.
    applyClip();
    if (!copy) return false;
    const SDL_Rect dst{static_cast<int>(p0.x), static_cast<int>(p0.y), width, height};
    if (SDL_RenderCopy(renderer_, copy, nullptr, &dst) != 0) return false;
    ++drawCalls_;
    triangles_ += 2;
    return true;
}

bool RenderContext::drawInto(const Texture& target, const std::function<void(RenderContext&)>& draw) {
    if (!renderer_ || !target.sdl()) return false;
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    if (SDL_SetRenderTarget(renderer_, target.sdl()) != 0) return false;
    {
        RenderContext into(renderer_, textures_, fonts_, target.width(), target.height());
        draw(into);
        drawCalls_ += into.drawCalls_;
        triangles_ += into.triangles_;
    }
    SDL_SetRenderTarget(renderer_, previous);
    // SDL gives a texture target the whole texture, and this context's clip is set again.
    applyClip();
    return true;
}

void RenderContext::replay(std::span<const RecordedDraw> draws) {
    std::vector<Rect> clips;
    clips.swap(clips_);
    for (const RecordedDraw& draw : draws) {
        // The clip is set only where it changes: most draws of a layer share one.
        if (!(clipRect() == draw.clip)) {
            clips_.assign(1, draw.clip);
            applyClip();
        }
        drawTriangles(draw.texture.get(), draw.vertices, draw.indices);
    }
    clips_.swap(clips);
    applyClip();
}

void RenderContext::fillRect(const Rect& r, const Color& color) {
    const Vertex2D v[4] = {{{r.x, r.y}, color, {0, 0}},
                           {{r.xMax(), r.y}, color, {1, 0}},
                           {{r.xMax(), r.yMax()}, color, {1, 1}},
                           {{r.x, r.yMax()}, color, {0, 1}}};
    static constexpr int kQuad[6] = {0, 1, 2, 0, 2, 3};
    drawTriangles(nullptr, v, kQuad);
}

void RenderContext::fillRoundedRect(const Rect& r, float radius, const Color& color) {
    if (r.empty()) return;
    radius = std::clamp(radius, 0.f, std::min(r.width, r.height) * 0.5f);
    std::shared_ptr<Texture> disc =
        textures_ && radius >= 0.5f ? textures_->circle(static_cast<int>(std::ceil(radius * 2.f))) : nullptr;
    if (!disc) {
        fillRect(r, color);
        return;
    }
    // Nine patches of one disc texture: the corners are its quarters, the edges stretch its middle
    // row or column (keeping the anti-aliased rim), the centre samples its opaque middle.
    const float xs[4] = {r.x, r.x + radius, r.xMax() - radius, r.xMax()};
    const float ys[4] = {r.y, r.y + radius, r.yMax() - radius, r.yMax()};
    const float us[4] = {0.f, 0.5f, 0.5f, 1.f};
    Vertex2D v[16];
    for (int j = 0; j < 4; ++j)
        for (int i = 0; i < 4; ++i) v[j * 4 + i] = {{xs[i], ys[j]}, color, {us[i], us[j]}};
    int idx[54];
    int k = 0;
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            const int a = j * 4 + i;
            const int quad[6] = {a, a + 1, a + 5, a, a + 5, a + 4};
            for (int q : quad) idx[k++] = q;
        }
    drawTriangles(disc.get(), v, idx);
}

void RenderContext::fillCircle(const glm::vec2& centre, float radius, const Color& color) {
    if (!(radius > 0.f)) return;
    std::shared_ptr<Texture> disc =
        textures_ ? textures_->circle(static_cast<int>(std::ceil(radius * 2.f))) : nullptr;
    const Rect dst{centre.x - radius, centre.y - radius, radius * 2.f, radius * 2.f};
    if (disc)
        drawTexture(disc.get(), dst, color);
    else
        fillRect(dst, color);
}

void RenderContext::drawLine(const glm::vec2& from, const glm::vec2& to, float width, const Color& color) {
    const glm::vec2 d = to - from;
    const float len = glm::length(d);
    if (!(len > 0.f) || !(width > 0.f)) return;
    const glm::vec2 n = glm::vec2(-d.y, d.x) / len * (width * 0.5f);
    const Vertex2D v[4] = {
        {from + n, color, {}}, {to + n, color, {}}, {to - n, color, {}}, {from - n, color, {}}};
    static constexpr int kQuad[6] = {0, 1, 2, 0, 2, 3};
    drawTriangles(nullptr, v, kQuad);
}

void RenderContext::fillPolygon(std::span<const glm::vec2> points, const Color& color) {
    if (points.size() < 3) return;
    std::vector<Vertex2D> v;
    v.reserve(points.size());
    for (const auto& p : points) v.push_back({p, color, {}});
    std::vector<int> idx;
    idx.reserve((points.size() - 2) * 3);
    for (int i = 1; i + 1 < static_cast<int>(points.size()); ++i) idx.insert(idx.end(), {0, i, i + 1});
    drawTriangles(nullptr, v, idx);
}

void RenderContext::drawTexture(const Texture* texture, const Rect& dst, const Color& tint,
                                float rotationDegrees, const glm::vec2& pivot, const Rect& uv) {
    const glm::vec2 origin{dst.x + pivot.x * dst.width, dst.y + pivot.y * dst.height};
    const glm::vec2 corners[4] = {
        {dst.x, dst.y}, {dst.xMax(), dst.y}, {dst.xMax(), dst.yMax()}, {dst.x, dst.yMax()}};
    const glm::vec2 uvs[4] = {{uv.x, uv.y}, {uv.xMax(), uv.y}, {uv.xMax(), uv.yMax()}, {uv.x, uv.yMax()}};
    const float a = glm::radians(rotationDegrees);
    const float c = std::cos(a), s = std::sin(a);
    Vertex2D v[4];
    for (int i = 0; i < 4; ++i) {
        const glm::vec2 p = corners[i] - origin;
        // Pixel rows go down, so a counter-clockwise turn on screen is a clockwise one in these axes.
        v[i] = {origin + glm::vec2(p.x * c + p.y * s, -p.x * s + p.y * c), tint, uvs[i]};
    }
    static constexpr int kQuad[6] = {0, 1, 2, 0, 2, 3};
    drawTriangles(texture, v, kQuad);
}

Rect RenderContext::projectTriangles(const CameraView& view, std::span<const WorldVertex> vertices,
                                     std::span<const int> indices, std::vector<Vertex2D>& out) {
    glm::vec2 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
    const int n = static_cast<int>(vertices.size());
    const std::size_t count =
        indices.empty() ? vertices.size() - vertices.size() % 3 : indices.size() - indices.size() % 3;
    const auto emit = [&](const WorldVertex& cameraSpace) {
        const glm::vec2 p = view.cameraToPixel(cameraSpace.position);
        out.push_back({p, cameraSpace.color, {cameraSpace.uv.x, 1.f - cameraSpace.uv.y}});
        if (usable(p)) {
            lo = glm::min(lo, p);
            hi = glm::max(hi, p);
        }
    };
    for (std::size_t t = 0; t < count; t += 3) {
        WorldVertex tri[3];
        bool ok = true;
        int inFront = 0, beyond = 0;
        for (int k = 0; k < 3; ++k) {
            const int i =
                indices.empty() ? static_cast<int>(t) + k : indices[t + static_cast<std::size_t>(k)];
            if (i < 0 || i >= n) {
                ok = false;
                break;
            }
            tri[k] = vertices[static_cast<std::size_t>(i)];
            tri[k].position = view.toCamera(tri[k].position);
            inFront += tri[k].position.z >= view.nearClip;
            beyond += tri[k].position.z > view.farClip;
        }
        if (!ok || inFront == 0 || beyond == 3) continue;
        if (inFront == 3) {
            for (const auto& v : tri) emit(v);
            continue;
        }
        // Sutherland–Hodgman against the near plane: a triangle crossing it becomes one or two.
        WorldVertex poly[4];
        int m = 0;
        for (int k = 0; k < 3; ++k) {
            const WorldVertex& a = tri[k];
            const WorldVertex& b = tri[(k + 1) % 3];
            const bool aIn = a.position.z >= view.nearClip, bIn = b.position.z >= view.nearClip;
            if (aIn) poly[m++] = a;
            if (aIn != bIn) {
                const float u = (view.nearClip - a.position.z) / (b.position.z - a.position.z);
                poly[m++] = lerpVertex(a, b, u);
            }
        }
        for (int k = 1; k + 1 < m; ++k) {
            emit(poly[0]);
            emit(poly[k]);
            emit(poly[k + 1]);
        }
    }
    if (hi.x < lo.x) return {};
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

void RenderContext::drawWorldTriangles(const CameraView& view, const Texture* texture,
                                       std::span<const WorldVertex> vertices, std::span<const int> indices) {
    projected_.clear();
    projectTriangles(view, vertices, indices, projected_);
    drawTriangles(texture, projected_);
}

void RenderContext::pushClipRect(const Rect& rect) {
    clips_.push_back(clips_.empty() ? Rect::intersection(rect, {0.f, 0.f, static_cast<float>(width_),
                                                                static_cast<float>(height_)})
                                    : Rect::intersection(rect, clips_.back()));
    applyClip();
}

void RenderContext::popClipRect() {
    if (!clips_.empty()) clips_.pop_back();
    applyClip();
}

Rect RenderContext::clipRect() const {
    return clips_.empty() ? Rect{0.f, 0.f, static_cast<float>(width_), static_cast<float>(height_)}
                          : clips_.back();
}

void RenderContext::resetClip() {
    if (clips_.empty()) return;
    clips_.clear();
    applyClip();
}

bool RenderContext::clippedAway() const {
    return !clips_.empty() && clips_.back().empty();
}

void RenderContext::applyClip() {
    if (!renderer_) return;
    if (clips_.empty() || clips_.back().empty()) {
        // SDL reads an empty rectangle as "no clipping"; an empty clip is handled by not drawing.
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    const Rect& r = clips_.back();
    const int x0 = static_cast<int>(std::floor(r.x)), y0 = static_cast<int>(std::floor(r.y));
    const int x1 = static_cast<int>(std::ceil(r.xMax())), y1 = static_cast<int>(std::ceil(r.yMax()));
    const SDL_Rect clip{x0, y0, x1 - x0, y1 - y0};
    SDL_RenderSetClipRect(renderer_, &clip);
}

glm::vec2 RenderContext::drawText(std::string_view text, const TextStyle& style, const glm::vec2& position,
                                  const glm::vec2& pivot, float rotationDegrees, float scale) {
    if (!fonts_ || text.empty()) return {0.f, 0.f};
    std::shared_ptr<Texture> texture =
        fonts_->text(text, style.font, style.size, style.wrapWidth, style.align);
    if (!texture) return {0.f, 0.f};
    const glm::vec2 size = glm::vec2(texture->width(), texture->height()) * scale;
    const Rect dst{position.x - pivot.x * size.x, position.y - pivot.y * size.y, size.x, size.y};
    drawTexture(texture.get(), dst, style.color, rotationDegrees, pivot);
    return size;
}

glm::vec2 RenderContext::measureText(std::string_view text, const TextStyle& style) const {
    if (!fonts_) return {0.f, 0.f};
    return glm::vec2(fonts_->measure(text, style.font, style.size, style.wrapWidth));
}

}  // namespace engine
