/*
 * Finds a graphic's rectangle and canvas on demand, and adds the rectangle in Awake if the object
 * has none.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* Graphic::rectTransform() const {
    return getComponent<RectTransform>();
}

Canvas* Graphic::canvas() const {
    return object().getComponentInParent<Canvas>();
}

void Graphic::Awake() {
    object().getOrAddComponent<RectTransform>();
}

}  // namespace engine
