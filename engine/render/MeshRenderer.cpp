/*
 * Draws a mesh through its material, either once from a composed texture or in separate passes for
 * the main texture and the overlay. render() takes the vertices to world space, projects them and
 * resolves textures at the size they are drawn. On the composed path collectLayers() first turns
 * the registered layers into triangles in the composed texture's pixels. Layers composed this way
 * are flagged so that their own next render() skips, which relies on the mesh being rendered
 * before them. The working vectors are members refilled on each use, so they carry no meaning
 * between calls.
 */
#include "engine/render/MeshRenderer.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <optional>
#include <utility>

#include "engine/core/Transform.h"
#include "engine/render/CameraView.h"
#include "engine/render/RenderContext.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {

// Texture coordinates (origin bottom left) as an affine map of a mesh's XY positions.
struct PlanarMap {
    glm::vec2 origin;
    glm::vec2 originUv;
    glm::mat2 linear;
    glm::vec2 operator()(const glm::vec2& p) const { return originUv + linear * (p - origin); }
};

// Drawn meshes are generated with planar mappings; one that is not (or has no usable triangle) gets none,
// and its layers draw on their own.
std::optional<PlanarMap> fitPlanarMap(const Mesh& mesh) {
    const std::size_t n = mesh.vertices.size();
    if (mesh.uvs.size() != n) return std::nullopt;
    // The first triangle that is in range and not degenerate fixes the map; all vertices, used by
    // a triangle or not, must then agree with it.
    for (std::size_t t = 0; t + 2 < mesh.triangles.size(); t += 3) {
        const int i0 = mesh.triangles[t], i1 = mesh.triangles[t + 1], i2 = mesh.triangles[t + 2];
        if (std::min({i0, i1, i2}) < 0 || static_cast<std::size_t>(std::max({i0, i1, i2})) >= n) continue;
        const glm::vec2 p0(mesh.vertices[static_cast<std::size_t>(i0)]);
        const glm::mat2 edges(glm::vec2(mesh.vertices[static_cast<std::size_t>(i1)]) - p0,
                              glm::vec2(mesh.vertices[static_cast<std::size_t>(i2)]) - p0);
        // The determinant is twice the triangle's signed area in XY, too small to invert safely
        // near zero. The negated test also rejects NaN.
        if (!(std::abs(glm::determinant(edges)) > 1e-8f)) continue;
        const glm::vec2 uv0 = mesh.uvs[static_cast<std::size_t>(i0)];
        const glm::mat2 uvEdges(mesh.uvs[static_cast<std::size_t>(i1)] - uv0,
                                mesh.uvs[static_cast<std::size_t>(i2)] - uv0);
        // Solves linear * edges = uvEdges. Edges (2, 0) and (0, 2) with UV edges (1, 0) and (0, 1)
        // give 0.5 on the diagonal, so one unit along x moves u by 0.5.
        const PlanarMap map{p0, uv0, uvEdges * glm::inverse(edges)};
        for (std::size_t i = 0; i < n; ++i) {
            const glm::vec2 off = map(glm::vec2(mesh.vertices[i])) - mesh.uvs[i];
            if (!(std::abs(off.x) < 1e-3f && std::abs(off.y) < 1e-3f)) return std::nullopt;
        }
        return map;
    }
    return std::nullopt;
}

}  // namespace

// ownsMaterial_ stays false in the copy, which is what makes its first material() call clone.
// Registered layers and the composed texture are not carried over.
MeshRenderer::MeshRenderer(const MeshRenderer& other)
    : Cloneable<MeshRenderer, Renderer>(other), mesh_(other.mesh_), material_(other.material_) {}

// Clearing ownership makes the next material() call copy this one, so edits do not reach its other
// users.
void MeshRenderer::setSharedMaterial(std::shared_ptr<Material> material) {
    material_ = std::move(material);
    ownsMaterial_ = false;
}

// Detaches on the first call only; later calls return the same object until a shared material is
// set again. Without a material it starts from a default one.
Material& MeshRenderer::material() {
    if (!ownsMaterial_) {
        material_ = material_ ? std::make_shared<Material>(*material_) : std::make_shared<Material>();
        ownsMaterial_ = true;
    }
    return *material_;
}

float MeshRenderer::drawOrder() const {
    return material_ ? material_->getFloat(Material::DRAW_ORDER, 0.f) : 0.f;
}

// A texture in hand wins over a resource name. Null means there is nothing to load or no cache to
// load it from. The size is clamped before the cast, as converting a float too large for an int is
// undefined.
std::shared_ptr<Texture> MeshRenderer::resolve(RenderContext& context, const Material::TextureSlot& slot,
                                               float pixels) const {
    if (slot.texture) return slot.texture;
    if (slot.resource.empty() || !context.textures()) return nullptr;
    return context.textures()->get(slot.resource, static_cast<int>(std::clamp(pixels, 1.f, 1e5f)));
}

void MeshRenderer::addComposedLayer(MeshRenderer* layer) {
    assert(layer && layer != this);
    if (std::find(layers_.begin(), layers_.end(), layer) == layers_.end()) layers_.emplace_back(layer);
}

// Also drops references that have gone null. Clearing the flag lets the removed layer draw itself
// at its next render() instead of skipping it.
void MeshRenderer::removeComposedLayer(MeshRenderer* layer) {
    std::erase_if(layers_, [&](const Ref<MeshRenderer>& r) { return !r || r == layer; });
    if (layer) layer->composedThisPass_ = false;
}

// True with no layers at all. After false the lists may be partly filled, so the caller must
// ignore them and leave the layers to draw on their own.
bool MeshRenderer::collectLayers(RenderContext& context, const CameraView& view, int width, int height) {
    layersComposed_.clear();
    layerDraws_.clear();
    std::erase_if(layers_, [](const Ref<MeshRenderer>& r) { return !r; });
    if (layers_.empty()) return true;
    const std::optional<PlanarMap> map = fitPlanarMap(mesh_);
    if (!map) return false;
    for (const Ref<MeshRenderer>& ref : layers_) {
        MeshRenderer* layer = ref.get();
        if (layer->isActiveAndEnabled() && layer->isVisibleTo(view.cullingMask))
            layersComposed_.push_back(layer);
    }
    // Stable, so layers equal in both orders are composed in the order they were registered.
    std::stable_sort(layersComposed_.begin(), layersComposed_.end(), [](MeshRenderer* a, MeshRenderer* b) {
        if (a->sortingOrder() != b->sortingOrder()) return a->sortingOrder() < b->sortingOrder();
        return a->drawOrder() < b->drawOrder();
    });
    const glm::mat4 worldToHere = transform().worldToLocalMatrix();
    const glm::vec2 size(static_cast<float>(width), static_cast<float>(height));
    for (MeshRenderer* layer : layersComposed_) {
        if (!layer->material_) return false;
        const Material& mat = *layer->material_;
        Color tint = mat.color();
        tint.a *= mat.getFloat(Material::FADE, 1.f);
        const Mesh& mesh = layer->mesh_;
        const std::size_t n = mesh.vertices.size();
        const bool hasUv = mesh.uvs.size() == n, hasColor = mesh.colors.size() == n;
        // Takes a layer's vertex through world space into this mesh's space, where the planar map
        // can turn its XY into texture coordinates.
        const glm::mat4 toHere = worldToHere * layer->transform().localToWorldMatrix();
        OverlayComposite::Layer draw;
        glm::vec2 lo(1e30f), hi(-1e30f);
        for (const int i : mesh.triangles) {
            // One bad index gives up composing for all layers.
            if (i < 0 || static_cast<std::size_t>(i) >= n) return false;
            const auto k = static_cast<std::size_t>(i);
            const glm::vec2 uv = (*map)(glm::vec2(toHere * glm::vec4(mesh.vertices[k], 1.f)));
            // Flips v, since pixels count from the top: UV (0.25, 0.75) in a 200 x 100 texture
            // lands on pixel (50, 25).
            const glm::vec2 at(uv.x * size.x, (1.f - uv.y) * size.y);
            const glm::vec2 own = hasUv ? mesh.uvs[k] : glm::vec2(0.f);
            draw.triangles.push_back({at, hasColor ? mesh.colors[k] * tint : tint, {own.x, 1.f - own.y}});
            lo = glm::min(lo, at);
            hi = glm::max(hi, at);
        }
        if (draw.triangles.empty() || !(tint.a > 0.f)) continue;  // draws nothing either way
        const std::shared_ptr<Texture> texture = layer->resolve(
            context, mat.getTexture(Material::MAIN_TEXTURE), std::max(hi.x - lo.x, hi.y - lo.y));
        // A live texture can change while the draw stays the same, so a kept composite would go on
        // showing its old picture.
        if (texture && texture->live()) return false;
        draw.texture = texture.get();
        layerDraws_.push_back(std::move(draw));
    }
    return true;
}

void MeshRenderer::render(RenderContext& context, const CameraView& view) {
    // Drawn already, into the composed texture of the mesh it lies on.
    if (std::exchange(composedThisPass_, false)) return;
    if (mesh_.empty()) return;
    if (!material_) material_ = std::make_shared<Material>();  // drawn as plain vertex colours
    const Material& mat = *material_;
    const float fade = mat.getFloat(Material::FADE, 1.f);
    Color tint = mat.color();
    tint.a *= fade;
    // Nothing would show at zero alpha, so the transform and projection are skipped. Alpha 0.8
    // with fade 0.5 gives 0.4 and goes on.
    if (!(tint.a > 0.f)) return;

    const glm::mat4 m = transform().localToWorldMatrix();
    const std::size_t n = mesh_.vertices.size();
    const bool hasUv = mesh_.uvs.size() == n, hasColor = mesh_.colors.size() == n;
    world_.resize(n);
    for (std::size_t i = 0; i < n; ++i)
        world_[i] = {glm::vec3(m * glm::vec4(mesh_.vertices[i], 1.f)),
                     hasColor ? mesh_.colors[i] * tint : tint, hasUv ? mesh_.uvs[i] : glm::vec2(0.f)};
    projected_.clear();
    const Rect bounds = RenderContext::projectTriangles(view, world_, mesh_.triangles, projected_);
    if (projected_.empty()) return;
    const float pixels = std::max(bounds.width, bounds.height);

    const std::shared_ptr<Texture> main = resolve(context, mat.getTexture(Material::MAIN_TEXTURE), pixels);
    const Material::TextureSlot second = mat.getTexture(Material::SECOND_TEXTURE);
    if (second.empty()) {
        context.drawTriangles(main.get(), projected_);
        return;
    }
    const glm::vec2 offset(mat.getVector(Material::SECOND_OFFSET));
    const glm::vec2 tiling(mat.getVector(Material::SECOND_TILING, glm::vec4(1.f, 1.f, 0.f, 0.f)));
    // A tiling of 0.25 spreads a quarter of the overlay over the mesh, so 100 pixels on screen ask
    // for a 400 pixel texture. The smaller axis decides, as it is stretched most, and the floor
    // avoids dividing by zero.
    const float shown = std::max(std::min(std::abs(tiling.x), std::abs(tiling.y)), 1e-3f);
    std::shared_ptr<Texture> overlay = resolve(context, second, pixels / shown);
    if (!overlay) {
        context.drawTriangles(main.get(), projected_);
        return;
    }
    // The tint is composed in too when it is one opaque colour over the whole mesh.
    const Color tintAll = projected_.front().color;
    // Alpha must be exactly 1 and every vertex colour equal, so a faded mesh or one with varied
    // vertex colours takes the two passes below.
    const bool oneColour =
        tintAll.a == 1.f && std::all_of(projected_.begin(), projected_.end(),
                                        [&](const Vertex2D& v) { return v.color == tintAll; });
    // Textures drawn into (cameras' pictures) change under the same draw, so nothing composed of them lasts.
    const bool still = main && !main->live() && !overlay->live();
    if (context.software() && context.keepsDrawings() && still && main->opaque() && oneColour) {
        // The overlay's part in texture coordinates from the top left, as uv * tiling + offset maps the
        // body's coordinates (from the bottom left) into it.
        const Rect part{offset.x, 1.f - tiling.y - offset.y, tiling.x, tiling.y};
        // A false result still allows the overlay to be composed, only without layers.
        const bool layered = collectLayers(context, view, main->width(), main->height());
        if (const Texture* composed =
                composite_.get(context, *main, tintAll, *overlay, part,
                               layered ? std::span<const OverlayComposite::Layer>(layerDraws_)
                                       : std::span<const OverlayComposite::Layer>())) {
            // The tint is already in the composed texture; leaving it on the vertices would apply
            // it twice.
            for (Vertex2D& v : projected_) v.color = Color::white();
            context.drawTriangles(composed, projected_);
            layersShown_ = layered ? static_cast<int>(layerDraws_.size()) : 0;
            // Flagged only once the composite has been drawn. If none could be made, the layers
            // stay unflagged and draw themselves.
            if (layered)
                for (MeshRenderer* layer : layersComposed_) layer->composedThisPass_ = true;
            return;
        }
    }
    // Must come before the loop below, which overwrites the UVs and colours of the same projected
    // vertices for the overlay pass.
    context.drawTriangles(main.get(), projected_);
    // The overlay is not tinted by the body colour, only faded with it.
    const Color overlayColor(1.f, 1.f, 1.f, tint.a);
    for (Vertex2D& v : projected_) {
        const glm::vec2 uvUp(v.uv.x, 1.f - v.uv.y);
        // Tiling and offset count from the bottom left, hence the flips on both sides. UV (0.5,
        // 0.5) with tiling 0.25 and offset (0.5, 0.75) gives (0.625, 0.875), stored as (0.625,
        // 0.125).
        const glm::vec2 uv2 = uvUp * tiling + offset;
        v.uv = {uv2.x, 1.f - uv2.y};
        v.color = overlayColor;
    }
    context.drawTriangles(overlay.get(), projected_);
}

}  // namespace engine
