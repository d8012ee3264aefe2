#include "screens/TutorialPointer.h"

#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

namespace Game::UI {

void TutorialPointer::LateUpdate() {
    engine::Object* target = _target.get();
    if (!target || !target->activeInHierarchy()) return;
    const auto* rect = target->getComponent<engine::RectTransform>();
    if (!rect) return;
    rect->applyLayoutChain();
    // Corners: lower left, upper left, upper right, lower right.
    const auto corners = rect->worldCorners();
    const glm::vec3 edge = _pointsDown ? (corners[1] + corners[2]) * 0.5f : (corners[0] + corners[3]) * 0.5f;
    transform().setPosition({edge.x, edge.y, transform().position().z});
}

}  // namespace Game::UI
