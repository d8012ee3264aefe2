#include "screens/TutorialPointer.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

namespace Game::UI {
namespace {

glm::vec2 Position(const engine::RectTransform& rect) {
    rect.applyLayoutChain();
    return glm::vec2(rect.transform().position());
}

void MoveTo(engine::RectTransform& rect, glm::vec2 position) {
    rect.transform().setPosition({position, rect.transform().position().z});
}

}  // namespace

void TutorialPointer::SetTarget(engine::Object* target) {
    _target = target;
    _aimed = target != nullptr;
}

void TutorialPointer::SetShown(bool shown) {
    // The words speak of the target as much as the arrow does: neither stays up without it.
    if (engine::RectTransform* arrow = _arrow.get()) arrow->object().setActive(shown);
    if (engine::RectTransform* bubble = _bubble.get()) bubble->object().setActive(shown);
}

void TutorialPointer::LateUpdate() {
    if (!_aimed) return;
    engine::Object* target = _target.get();
    const auto* rect = target ? target->getComponent<engine::RectTransform>() : nullptr;
    engine::RectTransform* arrow = _arrow.get();
    if (!rect || !target->activeInHierarchy() || !arrow) {
        SetShown(false);
        return;
    }
    SetShown(true);
    engine::RectTransform* bubble = _bubble.get();
    if (_bubbleFollows && bubble && !_bubbleOffset) _bubbleOffset = Position(*bubble) - Position(*arrow);

    rect->applyLayoutChain();
    // Corners: lower left, upper left, upper right, lower right.
    const auto corners = rect->worldCorners();
    const glm::vec3 edge = _pointsDown ? (corners[1] + corners[2]) * 0.5f : (corners[0] + corners[3]) * 0.5f;
    MoveTo(*arrow, glm::vec2(edge));
    if (!_bubbleFollows || !bubble || !_bubbleOffset) return;

    // Beside the arrow as authored, but never past the screen's sides.
    glm::vec2 place = glm::vec2(edge) + *_bubbleOffset;
    const auto* screen = bubble->parentRect();
    if (screen) {
        const auto bounds = screen->worldCorners();
        const auto own = bubble->worldCorners();
        const float margin = (bounds[2].x - bounds[0].x) * 0.02f;
        const float half = (own[2].x - own[0].x) * 0.5f;
        const float low = bounds[0].x + margin + half;
        const float high = bounds[2].x - margin - half;
        if (low <= high) place.x = std::clamp(place.x, low, high);
    }
    MoveTo(*bubble, place);
}

}  // namespace Game::UI
