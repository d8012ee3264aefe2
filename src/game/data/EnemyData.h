#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Color.h"
#include "game/data/SourceMesh.h"

namespace BrannicTools::AudioManager {
class AudioData;
}
namespace engine {
class Material;
}

namespace Game {

// Authored data of one enemy: the outline its carvable body starts from, how it is drawn, how much of it must
// go, and its end-of-level explosion.
class EnemyData {
  public:
    using AudioPtr = std::shared_ptr<BrannicTools::AudioManager::AudioData>;

    // The asset's name; analytics reports it as the level's enemy.
    const std::string& Name() const { return _name; }

    // The outer outline in outline order, with its planar texture coordinates.
    const SourceMesh& Mesh() const { return _mesh; }
    bool HaveHoles() const { return _haveHoles; }
    // One outline per initial hole; read only when HaveHoles is set.
    const std::vector<SourceMesh>& HolesMeshes() const { return _holesMeshes; }
    // Uniform scale of the body's renderer.
    float Scale() const { return _scale; }
    // Share of the starting area whose removal destroys the enemy, 0..1 (authored in percent).
    float DestroyPercentage() const { return static_cast<float>(_destroyPercentage) / 100.f; }
    // The body's material; the renderer copies it and writes Tint into its "_Color". Null: the plain default.
    const std::shared_ptr<const engine::Material>& Material() const { return _material; }
    const engine::Color& Tint() const { return _tint; }
    // Name of the effect template played where the enemy explodes; empty for none.
    const std::string& ExplosionFx() const { return _explosionFx; }
    const AudioPtr& ExplosionSfx() const { return _explosionSfx; }

  private:
    friend class StagedContentBuilder;
    friend class EnemyDataReader;
    friend class GameDataLinkSession;

    std::string _name;
    SourceMesh _mesh;
    bool _haveHoles = false;
    std::vector<SourceMesh> _holesMeshes;
    float _scale = 1.f;
    int _destroyPercentage = 0;
    std::shared_ptr<const engine::Material> _material;
    engine::Color _tint = engine::Color::white();
    std::string _explosionFx;
    AudioPtr _explosionSfx;
};

}  // namespace Game
