#pragma once
#include <memory>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/OverlayComposite.h"
#include "engine/render/Renderer.h"

namespace engine {

class Texture;

// Draws a mesh in its object's space with a material: vertex colours times "_Color", the main texture
// "_MainTex" (vertex colours alone without one), then, when the material has "_Text_2", that texture
// over the same triangles through UVs scaled by "_Text_2_Tiling" and moved by "_Text_2_Offset".
// "_Fade" scales the alpha of both passes and "_DrawOrder" orders renderers drawn at the same place.
// On the software renderer an untinted, unfaded mesh with an opaque main texture is drawn once, from the
// main texture with the overlay's part composed over it (OverlayComposite), kept until either changes.
//
// Materials are shared until material() is asked for, which gives this renderer its own copy (so
// tinting one enemy does not tint every enemy); sharedMaterial() is the one in use either way.
class MeshRenderer : public Cloneable<MeshRenderer, Renderer> {
  public:
    MeshRenderer() = default;
    // A copy shares the material in use; its own copy is made when it first asks for material().
    MeshRenderer(const MeshRenderer& other);

    const Mesh& mesh() const { return mesh_; }
    Mesh& mesh() { return mesh_; }
    void setMesh(Mesh mesh) { mesh_ = std::move(mesh); }

    const std::shared_ptr<Material>& sharedMaterial() const { return material_; }
    void setSharedMaterial(std::shared_ptr<Material> material);
    Material& material();

    float drawOrder() const override;
    void render(RenderContext& context, const CameraView& view) override;
    // Times the composed texture was drawn anew (tests and checks).
    int compositesMade() const { return composite_.made(); }

  private:
    std::shared_ptr<Texture> resolve(RenderContext& context, const Material::TextureSlot& slot,
                                     float pixels) const;

    Mesh mesh_;
    std::shared_ptr<Material> material_;
    bool ownsMaterial_ = false;
    std::vector<WorldVertex> world_;
    OverlayComposite composite_;
};

}  // namespace engine
