#include "engine/render/MeshRenderer.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/render/CameraView.h"
#include "engine/render/RenderContext.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"

namespace engine {

MeshRenderer::MeshRenderer(const MeshRenderer& other)
    : Cloneable<MeshRenderer, Renderer>(other), mesh_(other.mesh_), material_(other.material_) {}

void MeshRenderer::setSharedMaterial(std::shared_ptr<Material> material) {
    material_ = std::move(material);
    ownsMaterial_ = false;
}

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

std::shared_ptr<Texture> MeshRenderer::resolve(RenderContext& context, const Material::TextureSlot& slot,
                                               float pixels) const {
    if (slot.texture) return slot.texture;
    if (slot.resource.empty() || !context.textures()) return nullptr;
    return context.textures()->get(slot.resource, static_cast<int>(std::clamp(pixels, 1.f, 1e5f)));
}

void MeshRenderer::render(RenderContext& context, const CameraView& view) {
    if (mesh_.empty()) return;
    if (!material_) material_ = std::make_shared<Material>();  // drawn as plain vertex colours
    const Material& mat = *material_;
    const float fade = mat.getFloat(Material::FADE, 1.f);
    Color tint = mat.color();
    tint.a *= fade;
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
    const float shown = std::max(std::min(std::abs(tiling.x), std::abs(tiling.y)), 1e-3f);
    std::shared_ptr<Texture> overlay = resolve(context, second, pixels / shown);
    if (!overlay) {
        context.drawTriangles(main.get(), projected_);
        return;
    }
    // The tint is composed in too when it is one opaque colour over the whole mesh.
    const Color tintAll = projected_.front().color;
    const bool oneColour =
        tintAll.a == 1.f && std::all_of(projected_.begin(), projected_.end(),
                                        [&](const Vertex2D& v) { return v.color == tintAll; });
    // Textures drawn into (cameras' pictures) change under the same draw, so nothing composed of them lasts.
    const bool still = main && !main->live() && !overlay->live();
    if (context.software() && context.keepsDrawings() && still && main->opaque() && oneColour) {
        // The overlay's part in texture coordinates from the top left, as uv * tiling + offset maps the
        // body's coordinates (from the bottom left) into it.
        const Rect part{offset.x, 1.f - tiling.y - offset.y, tiling.x, tiling.y};
        if (const Texture* composed = composite_.get(context, *main, tintAll, *overlay, part)) {
            for (Vertex2D& v : projected_) v.color = Color::white();
            context.drawTriangles(composed, projected_);
            return;
        }
    }
    context.drawTriangles(main.get(), projected_);
    // The overlay is not tinted by the body colour, only faded with it.
    const Color overlayColor(1.f, 1.f, 1.f, tint.a);
    for (Vertex2D& v : projected_) {
        const glm::vec2 uvUp(v.uv.x, 1.f - v.uv.y);
        const glm::vec2 uv2 = uvUp * tiling + offset;
        v.uv = {uv2.x, 1.f - uv2.y};
        v.color = overlayColor;
    }
    context.drawTriangles(overlay.get(), projected_);
}

}  // namespace engine
