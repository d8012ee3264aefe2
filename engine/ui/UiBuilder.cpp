/*
 * Assembles UI objects from components, with the larger controls built out of the smaller ones.
 * The canvas, rect and stretched calls start from uiObject; image and text build on rect, button
 * on image and text, and toggle on all three. The event system is the exception: it is a plain
 * object, created when the engine has none.
 */
#include "engine/ui/UiBuilder.h"

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerInputModule.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine {
namespace {

constexpr const char* kUiLayer = "UI";

// Adds the RectTransform that the callers then fetch without a null check.
Object* uiObject(const std::string& name, Object* parent) {
    Object* o = Object::create(name, parent);
    const int layer = o->engine().layers().indexOf(kUiLayer);
    // A negative index means the engine has no such layer, and the object keeps the layer it was
    // created with.
    if (layer >= 0) o->setLayer(layer);
    o->addComponent<RectTransform>();
    return o;
}

}  // namespace

Canvas* UiBuilder::canvas(const std::string& name, int sortingOrder, Object* parent) {
    Object* o = uiObject(name, parent);
    auto* canvas = o->addComponent<Canvas>();
    canvas->setSortingOrder(sortingOrder);
    o->addComponent<CanvasScaler>();
    // Comes last, once the sorting order and the scaler are in place.
    canvas->updateLayout();
    return canvas;
}

RectTransform* UiBuilder::rect(const std::string& name, Object* parent, const glm::vec2& anchoredPosition,
                               const glm::vec2& size, const glm::vec2& anchor) {
    RectTransform* rt = uiObject(name, parent)->getComponent<RectTransform>();
    // Both anchors are the same point, so the size delta is the rectangle's actual size, whatever
    // the parent measures.
    rt->setAnchors(anchor, anchor);
    rt->setSizeDelta(size);
    rt->setAnchoredPosition(anchoredPosition);
    return rt;
}

RectTransform* UiBuilder::stretched(const std::string& name, Object* parent) {
    RectTransform* rt = uiObject(name, parent)->getComponent<RectTransform>();
    rt->stretchToParent();
    return rt;
}

Image* UiBuilder::image(const std::string& name, Object* parent, const Color& color, const glm::vec2& size,
                        const std::string& sprite) {
    RectTransform* rt = rect(name, parent, {}, size);
    auto* image = rt->object().addComponent<Image>();
    image->setColor(color);
    image->setSprite(sprite);
    return image;
}

Text* UiBuilder::text(const std::string& name, Object* parent, const std::string& content, float fontSize,
                      const Color& color, TextAnchor alignment) {
    // The box is a starting size, 36 units high for a font size of 24; button and toggle replace
    // it with a stretched one.
    RectTransform* rt = rect(name, parent, {}, {400.f, fontSize * 1.5f});
    auto* text = rt->object().addComponent<Text>();
    text->setText(content);
    text->setFontSize(fontSize);
    text->setColor(color);
    text->setAlignment(alignment);
    // Labels do not take the finger: the control under them does.
    text->setRaycastTarget(false);
    return text;
}

Button* UiBuilder::button(const std::string& name, Object* parent, const std::string& label,
                          const glm::vec2& size, const Color& background, const Color& labelColor) {
    // The qualified name is needed because the new variable already hides the function in its own
    // initialiser. The same goes for the text below.
    Image* image = UiBuilder::image(name, parent, background, size);
    auto* button = image->object().addComponent<Button>();
    button->setTargetGraphic(image);
    // A button 80 units high gets a label of size 36.
    Text* text = UiBuilder::text("Text", &image->object(), label, size.y * 0.45f, labelColor);
    text->rectTransform()->stretchToParent();
    return button;
}

Toggle* UiBuilder::toggle(const std::string& name, Object* parent, const std::string& label, bool isOn,
                          const glm::vec2& size) {
    RectTransform* root = rect(name, parent, {}, size);
    auto* toggle = root->object().addComponent<Toggle>();
    // The parts scale with the toggle's height. At 80 the box is 80 square, the check mark 48, the
    // label's font size 40, and the label starts at 100, which leaves a gap of 20 beside the box.
    const float box = size.y;
    Image* background = image("Background", &root->object(), Color::white(), {box, box});
    background->rectTransform()->setAnchors({0.f, 0.5f}, {0.f, 0.5f});
    // The anchor is the middle of the left edge, so half a box to the right puts a box with a
    // centred pivot flush with that edge.
    background->rectTransform()->setAnchoredPosition({box * 0.5f, 0.f});
    background->setCornerRadius(box * 0.2f);
    Image* check =
        image("Checkmark", &background->object(), Color::fromHex(0x2e9e4fff), {box * 0.6f, box * 0.6f});
    check->setCornerRadius(box * 0.12f);
    // Leaves taps to the box underneath.
    check->setRaycastTarget(false);
    Text* text =
        UiBuilder::text("Label", &root->object(), label, box * 0.5f, Color::white(), TextAnchor::MiddleLeft);
    RectTransform* labelRect = text->rectTransform();
    labelRect->setAnchors({0.f, 0.f}, {1.f, 1.f});
    labelRect->setOffsetMin({box * 1.25f, 0.f});
    labelRect->setOffsetMax({0.f, 0.f});
    // A tap on the label flips the toggle too.
    text->setRaycastTarget(true);
    toggle->setTargetGraphic(background);
    toggle->setGraphic(check);
    // Follows setGraphic so that the check mark takes the starting value at once, without a fade
    // or an event.
    toggle->setIsOnWithoutNotify(isOn);
    return toggle;
}

EventSystem* UiBuilder::eventSystem(Engine& engine) {
    // Repeated calls are harmless to the scene: an event system that is found is returned as it
    // is, with no input module added.
    if (EventSystem* current = engine.findObjectOfType<EventSystem>()) return current;
    Object* o = engine.createObject("EventSystem");
    auto* system = o->addComponent<EventSystem>();
    o->addComponent<PointerInputModule>();
    return system;
}

}  // namespace engine
