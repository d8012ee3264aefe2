#pragma once
#include <array>
#include <glm/vec2.hpp>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/data/ArtCatalog.h"
#include "game/data/Face.h"

namespace engine {
class MeshRenderer;
}

namespace Game {

// The enemy's expression, picked from a 3×3 atlas drawn over the body by the body's own material (its
// second texture), so carving eats into the face too. Happy, Angry and Dead are moods that stay; Sad and
// Hurt are shown for a moment and then give way to the mood again.
class EnemyFace : public engine::Cloneable<EnemyFace> {
  public:
    static constexpr const char* TEXT_2_OFFSET = "_Text_2_Offset";
    static constexpr const char* DEFAULT_ATLAS = ArtCatalog::ENEMY_FACE_ATLAS;
    // One atlas cell spans a third of the texture; the body's texture coordinates cover 0 to 1.
    static constexpr float kCellTiling = 0.33f;
    static constexpr float kHurtSeconds = 0.8f;

    EnemyFace();
    // A copy keeps the atlas, not the renderer or the face shown.
    EnemyFace(const EnemyFace& other)
        : Cloneable(other), _expressionsUVs(other._expressionsUVs), _atlas(other._atlas) {}

    // Finds the renderer on this object or a parent (the body's).
    void Awake() override;

    void Init() { SetFace(Face::Happy); }
    void SetFace(Face face);
    // Shows Sad or Hurt for a moment, then the current face again.
    void Hurt(Face face);

    Face CurrentFace() const { return _currentFace; }
    // The atlas offset of a face; nothing for the faces the enemy does not have.
    std::optional<glm::vec2> Offset(Face face) const;

    void SetRenderer(engine::MeshRenderer* renderer);
    void SetAtlas(std::string atlas) { _atlas = std::move(atlas); }

  private:
    void Show(Face face);
    engine::Routine HurtRoutine(Face face);

    engine::Ref<engine::MeshRenderer> _renderer;
    std::array<glm::vec2, 5> _expressionsUVs;
    Face _currentFace = Face::Idle;
    Face _shownFace = Face::Idle;
    engine::RoutineHandle _hurtCoroutine;
    std::string _atlas = DEFAULT_ATLAS;
};

}  // namespace Game
