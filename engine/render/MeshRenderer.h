#pragma once
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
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
// Renderers registered as composed layers (decals stuck on the mesh) are then composed over both, where
// the mesh's texture coordinates are a planar map of its positions, and do not draw on their own.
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

    // A renderer drawn over this mesh and cut to it (a decal): while this mesh is drawn composed, the
    // layer's triangles (in its own object's space) are drawn into the composed texture, in draw order,
    // instead of on their own.
    void addComposedLayer(MeshRenderer* layer);
    void removeComposedLayer(MeshRenderer* layer);
    // Layers in the composed texture this mesh was last drawn from (tests and checks).
    int layersComposed() const { return layersShown_; }

  private:
    // The layers to compose this frame, in the composite's pixels (size width x height); false when the
    // texture coordinates are not one planar map of the positions.
    bool collectLayers(RenderContext& context, const CameraView& view, int width, int height);

    std::shared_ptr<Texture> resolve(RenderContext& context, const Material::TextureSlot& slot,
                                     float pixels) const;

    Mesh mesh_;
    std::shared_ptr<Material> material_;
    bool ownsMaterial_ = false;
    std::vector<WorldVertex> world_;
    OverlayComposite composite_;
    std::vector<Ref<MeshRenderer>> layers_;
    std::vector<MeshRenderer*> layersComposed_;
    std::vector<OverlayComposite::Layer> layerDraws_;
    // Set by the mesh this one is composed into when it drew this one's triangles in this pass.
    bool composedThisPass_ = false;
    int layersShown_ = 0;
};

}  // namespace engine
