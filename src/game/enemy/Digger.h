#pragma once
#include <glm/vec2.hpp>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Game {

class DecalProjector;
class EnemyMeshGenerator;

// A crater: its outline is the shape an explosion cuts out of the enemy, and it stays on the body as a
// decal that fades as newer craters arrive. Pooled per blob family and level; placed, turned and
// activated by the enemy at each hit, deactivated by the fader once too old.
class Digger : public engine::Cloneable<Digger> {
  public:
    // Orders the crater decals stacked on the body: newer ones draw over older ones.
    static constexpr const char* DRAW_ORDER = "_DrawOrder";
    static constexpr const char* FADE = "_Fade";

    Digger() = default;
    // A copy keeps the crater's outline; it finds its own decal.
    Digger(const Digger& other) : Cloneable(other), _cutShape(other._cutShape) {}

    // The crater's outline in its own space, as the template draws it. Read on activation.
    void SetCutShape(std::vector<glm::vec2> points) { _cutShape = std::move(points); }
    const std::vector<glm::vec2>& CutShape() const { return _cutShape; }

    // The outline in world space, through the crater's whole transform (parents included), recomputed on
    // every read into the same list.
    const std::vector<glm::vec2>& CutPoints();
    // Strength of the decal: 1 for the newest crater.
    void Fade(float fade);
    // Drawing rank among the craters on the body.
    void SetPriority(int priority);
    // The body the decal is drawn on.
    void SetSurface(EnemyMeshGenerator* surface);

    DecalProjector* Projector() const { return _decalProjector.get(); }
    int PointsCount() const { return _pointsCount; }

    void Awake() override;
    void OnEnable() override;

  private:
    std::vector<glm::vec2> _cutShape;
    engine::Ref<DecalProjector> _decalProjector;
    int _pointsCount = 0;
    std::vector<glm::vec2> _localCutPoints;
    std::vector<glm::vec2> _wsCutPoints;
};

}  // namespace Game
