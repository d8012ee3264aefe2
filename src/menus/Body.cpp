#include "menus/Body.h"

#include "engine/core/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace BrannicTools::Menus {

namespace {
// A link to a component of the original's own object would point into the original from the copy: the copy
// finds its own instead when it wakes.
template <typename T>
engine::Ref<T> linkForCopy(const engine::Ref<T>& link, const engine::Component& owner) {
    T* target = link.get();
    if (!target || &target->object() == &owner.object()) return {};
    return link;
}
}  // namespace

Body::Body(const Body& other)
    : engine::Cloneable<Body>(other),
      rectTransform(linkForCopy(other.rectTransform, other)),
      canvasGroup(linkForCopy(other.canvasGroup, other)) {}

engine::RectTransform* Body::RectTransform() {
    if (!rectTransform) rectTransform = getComponent<engine::RectTransform>();
    return rectTransform.get();
}

engine::CanvasGroup* Body::CanvasGroup() {
    if (!canvasGroup) canvasGroup = getComponent<engine::CanvasGroup>();
    return canvasGroup.get();
}

void Body::Awake() {
    RectTransform();
    CanvasGroup();
}

}  // namespace BrannicTools::Menus
