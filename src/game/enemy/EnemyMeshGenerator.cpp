/*
 * Keeps the carvable shape and the drawn mesh in step. Init loads the outline and holes into the
 * shape, AddCutPoints gives it a crater in local space, and UpdateMesh applies the cut and copies
 * the result to the renderer. AddCutPoints by itself changes nothing on screen. Without a renderer
 * the shape is still built and cut, so size and polygons remain available.
 */
#include "game/enemy/EnemyMeshGenerator.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/data/EnemyData.h"

namespace Game {

EnemyMeshGenerator::EnemyMeshGenerator(const EnemyMeshGenerator& other) : Cloneable(other) {
    _generator.SetKPrecision(other.KPrecision());
}

void EnemyMeshGenerator::Awake() {
    if (!_meshRenderer) _meshRenderer = getComponent<engine::MeshRenderer>();
}

void EnemyMeshGenerator::SetRenderer(engine::MeshRenderer* renderer) {
    _meshRenderer = renderer;
}

void EnemyMeshGenerator::Init(const EnemyData& enemyData) {
    engine::MeshRenderer* renderer = _meshRenderer.get();
    if (renderer) {
        const float scale = enemyData.Scale();
        renderer->transform().setLocalScale(glm::vec3(scale));
        const auto& source = enemyData.Material();
        // The tint below and the face's texture settings are written into this material, so a copy
        // keeps them out of the data's own material.
        renderer->setSharedMaterial(source ? std::make_shared<engine::Material>(*source)
                                           : std::make_shared<engine::Material>());
        renderer->material().setColor(engine::Material::COLOR, enemyData.Tint());
        renderer->mesh().clear();
    } else {
        engine::Log::error("[Enemy] body '" + object().name() + "' has no renderer to draw it");
    }

    std::vector<std::vector<glm::vec2>> holes;
    if (enemyData.HaveHoles()) {
        for (const SourceMesh& hole : enemyData.HolesMeshes()) holes.push_back(hole.vertices);
    }
    _generator.Init(enemyData.Mesh().vertices, enemyData.Mesh().uvs, holes);
    // The drawn mesh was just cleared, which counts as a change for whatever follows the revision.
    ++_meshRevision;
}

void EnemyMeshGenerator::AddCutPoints(std::span<const glm::vec2> worldPoints) {
    _localCut.clear();
    _localCut.reserve(worldPoints.size());
    // Polygon space is the renderer's local space; without a renderer the body sits at the origin.
    const engine::Transform& space = _meshRenderer ? _meshRenderer->transform() : transform();
    const glm::mat4 toLocal = space.worldToLocalMatrix();
    // The 1 in the last place lets the body's position count. For an unturned body at (2, 0) with
    // scale 2, the world point (4, 0) becomes (1, 0).
    for (const glm::vec2& p : worldPoints) _localCut.emplace_back(toLocal * glm::vec4(p, 0.f, 1.f));
    _generator.AddCutPoints(_localCut);
}

void EnemyMeshGenerator::UpdateMesh() {
    _generator.UpdateMesh();
    ShowMesh();
}

void EnemyMeshGenerator::ShowMesh() {
    ++_meshRevision;
    if (!_meshRenderer) return;
    const MeshData& source = _generator.Mesh();
    engine::Mesh& mesh = _meshRenderer->mesh();
    mesh.vertices.assign(source.vertices.begin(), source.vertices.end());
    mesh.normals.assign(source.normals.begin(), source.normals.end());
    mesh.uvs.assign(source.uvs.begin(), source.uvs.end());
    // Colours left from an earlier mesh would no longer match the new number of vertices.
    mesh.colors.clear();
    mesh.triangles.assign(source.indices.begin(), source.indices.end());
}

}  // namespace Game
