#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class CanvasGroup;
class RectTransform;
}  // namespace engine

namespace BrannicTools::Menus {

// The part of a menu that its transitions animate: the rectangle that moves and the alpha group that fades.
// Either may be left unset, in which case the one on the body's own object is used.
class Body : public engine::Cloneable<Body> {
  public:
    Body() = default;
    Body(const Body& other);

    // Authored links.
    engine::Ref<engine::RectTransform> rectTransform;
    engine::Ref<engine::CanvasGroup> canvasGroup;

    engine::RectTransform* RectTransform();
    engine::CanvasGroup* CanvasGroup();

    void Awake() override;
};

}  // namespace BrannicTools::Menus
