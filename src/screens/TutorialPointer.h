#pragma once
#include <glm/vec2.hpp>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Object;
class RectTransform;
}  // namespace engine

namespace Game::UI {

// Points a tutorial panel at a control which moves with the content (the card of the new family, the upgrade
// button of the family that can level up). Given a target, the panel's arrow stands against the target's top
// edge (an arrow pointing down) or its bottom edge (pointing up) every frame, and the bubble, when it
// follows, keeps its authored place beside the arrow within the screen; while the target is hidden (its
// screen is away) arrow and bubble are hidden too, since the words speak of it. Without a target the panel
// stays as authored.
class TutorialPointer : public engine::Component {
  public:
    // Authored.
    engine::Ref<engine::RectTransform> _arrow;
    engine::Ref<engine::RectTransform> _bubble;
    bool _pointsDown = true;
    bool _bubbleFollows = false;

    void SetTarget(engine::Object* target);
    engine::Object* Target() const { return _target.get(); }

    void LateUpdate() override;

  private:
    void SetShown(bool shown);

    engine::Ref<engine::Object> _target;
    bool _aimed = false;
    // The bubble's place from the arrow's, as authored, in screen pixels.
    std::optional<glm::vec2> _bubbleOffset;
};

}  // namespace Game::UI
