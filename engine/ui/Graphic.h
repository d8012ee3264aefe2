#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/render/Color.h"

namespace engine {

class Canvas;
class RectTransform;
struct UiDrawContext;

// Base of everything a canvas draws. The colour is the element's own (animations and code set it); the tint
// multiplies it and belongs to selectables, which fade it between their states, so the two never fight.
// Raycast targets take pointer input: they can be hit, and the topmost one hit receives the events.
class Graphic : public Component {
  public:
    const Color& color() const { return color_; }
    void setColor(const Color& color) { color_ = color; }
    float alpha() const { return color_.a; }
    void setAlpha(float alpha) { color_.a = alpha; }
    const Color& tint() const { return tint_; }
    void setTint(const Color& tint) { tint_ = tint; }
    // Colour and tint together: what the vertices are drawn with.
    Color drawnColor() const { return color_ * tint_; }

    bool raycastTarget() const { return raycastTarget_; }
    void setRaycastTarget(bool target) { raycastTarget_ = target; }

    RectTransform* rectTransform() const;
    Canvas* canvas() const;

    // Draws itself through the context (which maps its own space to pixels).
    virtual void draw(UiDrawContext& context) = 0;
    // Whether a point of its own space, already inside its rectangle, hits it.
    virtual bool hitTest(const glm::vec2& /*local*/) const { return true; }
    // The size the content would like (texts and images with a sprite); zero when it has no opinion.
    virtual glm::vec2 preferredSize() const { return glm::vec2(0.f); }

    // Every graphic lives on a rectangle: one is added when missing.
    void Awake() override;

  private:
    Color color_ = Color::white();
    Color tint_ = Color::white();
    bool raycastTarget_ = true;
};

}  // namespace engine
