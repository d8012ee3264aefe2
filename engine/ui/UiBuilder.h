#pragma once
#include <glm/glm.hpp>
#include <string>

#include "engine/render/Color.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class Button;
class Canvas;
class Engine;
class EventSystem;
class Image;
class Object;
class RectTransform;
class Text;
class Toggle;

// Building screens in code, the way an editor would have laid them out: each call makes one UI object (on the
// "UI" layer, under parent) with the components it needs and returns its main component. Positions and sizes
// are canvas units; anchors default to the parent's centre.
class UiBuilder {
  public:
    // A root canvas drawn over the screen with the game's scaler settings (946 x 2048 reference, match 0.75).
    static Canvas* canvas(const std::string& name, int sortingOrder = 0, Object* parent = nullptr);
    static RectTransform* rect(const std::string& name, Object* parent,
                               const glm::vec2& anchoredPosition = {}, const glm::vec2& size = {100.f, 100.f},
                               const glm::vec2& anchor = {0.5f, 0.5f});
    // A rectangle filling its parent.
    static RectTransform* stretched(const std::string& name, Object* parent);
    static Image* image(const std::string& name, Object* parent, const Color& color, const glm::vec2& size,
                        const std::string& sprite = {});
    static Text* text(const std::string& name, Object* parent, const std::string& text, float fontSize,
                      const Color& color = Color::white(), TextAnchor alignment = TextAnchor::MiddleCenter);
    // An image with a button and a centred label child named "Text".
    static Button* button(const std::string& name, Object* parent, const std::string& label,
                          const glm::vec2& size, const Color& background = Color::white(),
                          const Color& labelColor = Color::black());
    // A toggle: a "Background" box (its target graphic) with a "Checkmark" inside, and a "Label" beside it.
    static Toggle* toggle(const std::string& name, Object* parent, const std::string& label, bool isOn,
                          const glm::vec2& size = {400.f, 80.f});
    // The current event system, or a new "EventSystem" object with its pointer input module.
    static EventSystem* eventSystem(Engine& engine);
};

}  // namespace engine
