#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Object;
}

namespace Game::UI {

// The arrow of a tutorial panel that points at a control which moves with the content (the card of the new
// family, the upgrade button of the family that can level up): given a target, it stands against the
// target's top edge (an arrow pointing down) or its bottom edge (pointing up) every frame; without one, or
// while the target is hidden, it stays where the panel puts it.
class TutorialPointer : public engine::Component {
  public:
    // Authored: whether the arrow points down (it stands above its target) or up.
    bool _pointsDown = true;

    void SetTarget(engine::Object* target) { _target = target; }
    engine::Object* Target() const { return _target.get(); }

    void LateUpdate() override;

  private:
    engine::Ref<engine::Object> _target;
};

}  // namespace Game::UI
