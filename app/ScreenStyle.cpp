/*
 * The shared building blocks of the screens: each function creates one kind of element through
 * UiBuilder and applies the common look to it. Panel is the base for the button faces and bars,
 * and Pin places what the others create. Elements start as children of the given parent, which
 * decides their drawing order, so callers add them from back to front or change the sibling index
 * afterwards.
 */
#include "app/ScreenStyle.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "menus/Body.h"
#include "menus/animations/AnimationSettingsReader.h"
#include "menus/widgets/MenuButton.h"

namespace app {
namespace {

// Scales the colour channels only; alpha stays, so a darker shade is as opaque as the original.
engine::Color Darker(engine::Color c, float factor) {
    return {c.r * factor, c.g * factor, c.b * factor, c.a};
}

}  // namespace

engine::Canvas* ScreenStyle::MenuCanvas(const std::string& name, engine::Object* parent, int sortingOrder) {
    return engine::UiBuilder::canvas(name, sortingOrder, parent);
}

BrannicTools::Menus::Body* ScreenStyle::AddBody(engine::Object& canvasRoot) {
    // The body fills the canvas and holds the screen's content, apart from the canvas root. The
    // CanvasGroup on the same object lets that content be faded as one.
    engine::RectTransform* rect = engine::UiBuilder::stretched("Body", &canvasRoot);
    rect->object().addComponent<engine::CanvasGroup>();
    return rect->object().addComponent<BrannicTools::Menus::Body>();
}

engine::Image* ScreenStyle::Panel(const std::string& name, engine::Object* parent, glm::vec2 size,
                                  engine::Color color, float cornerRadius) {
    engine::Image* image = engine::UiBuilder::image(name, parent, color, size);
    image->setCornerRadius(cornerRadius);
    // Panels and icons are decoration and must not catch touches meant for a button behind them.
    // One that should block touches has to turn this on itself, as the result screens' dim does.
    image->setRaycastTarget(false);
    return image;
}

engine::Image* ScreenStyle::Icon(const std::string& name, engine::Object* parent, const std::string& sprite,
                                 glm::vec2 size) {
    engine::Image* image = engine::UiBuilder::image(name, parent, engine::Color::white(), size, sprite);
    image->setPreserveAspect(true);
    image->setRaycastTarget(false);
    return image;
}

engine::Text* ScreenStyle::Label(const std::string& name, engine::Object* parent, const std::string& text,
                                 float size, engine::Color color, bool bold, engine::TextAnchor alignment) {
    engine::Text* label = engine::UiBuilder::text(name, parent, text, size, color, alignment);
    label->setFontStyle(bold ? engine::FontStyle::Bold : engine::FontStyle::Regular);
    label->setWordWrapping(false);
    return label;
}

engine::Button* ScreenStyle::PillButton(const std::string& name, engine::Object* parent,
                                        const std::string& label, glm::vec2 size, engine::Color color) {
    // A little under half the height, so the ends are nearly round: a 150 high button gets 63,
    // where 75 would be a full half circle.
    const float radius = size.y * 0.42f;
    // The lip is the button's own child drawn first, so it sits under the face and moves with it.
    engine::Button* button =
        engine::UiBuilder::button(name, parent, label, size, Darker(color, 0.62f), engine::Color::white());
    // The button's own background, in the darker colour, serves as the lip. The cast is unchecked
    // and relies on the builder's target graphic being an Image.
    auto* lipImage = static_cast<engine::Image*>(button->targetGraphic());
    lipImage->setCornerRadius(radius);
    engine::Object& root = button->object();
    engine::Image* face = Panel("Face", &root, {0.f, 0.f}, color, radius);
    face->rectTransform()->stretchToParent();
    // The face leaves the lowest 14 units uncovered, and that strip is where the darker lip shows.
    face->rectTransform()->setOffsetMin({0.f, 14.f});
    face->transform().setSiblingIndex(0);
    engine::Image* shine =
        Panel("Shine", &face->object(), {0.f, 0.f}, engine::Color(1.f, 1.f, 1.f, 0.22f), radius * 0.6f);
    // The shine covers 6 to 94 percent of the face's width and 58 to 90 percent of its height, so
    // it scales with any button size.
    shine->rectTransform()->setAnchors({0.06f, 0.58f}, {0.94f, 0.9f});
    shine->rectTransform()->setSizeDelta({0.f, 0.f});
    // The builder's label is found by its child name; without such a child the button simply keeps
    // no styled text.
    if (auto* text =
            root.findChild("Text") ? root.findChild("Text")->getComponent<engine::Text>() : nullptr) {
        text->setFontStyle(engine::FontStyle::Bold);
        text->setFontSize(size.y * 0.38f);
        // Clear of the rounded ends: a long label shrinks a little rather than run into the rim.
        text->rectTransform()->setOffsetMin({radius, 14.f});
        // On a 560 x 150 button this leaves 560 - 2 * 63 = 434 units for the text. The font goes
        // from 57 down to 42 at the smallest. The lower offset of 14 matches the face, so the text
        // is centred on the face and not on the whole button.
        text->rectTransform()->setOffsetMax({-radius, 0.f});
        text->setWordWrapping(false);
        text->setAutoSize(true);
        text->setFontSizeRange(size.y * 0.28f, size.y * 0.38f);
        // Last, so the label is drawn over the face and its shine.
        text->transform().setAsLastSibling();
    }
    auto* feedback = root.addComponent<BrannicTools::Menus::Utils::MenuButton>();
    feedback->_clickAnimation = BrannicTools::Menus::Animations::AnimationSettingsReader::Load("ButtonPress");
    feedback->_enableAnimation =
        BrannicTools::Menus::Animations::AnimationSettingsReader::Load("ButtonAppear");
    feedback->_activeAnimation = BrannicTools::Menus::Animations::AnimationSettingsReader::Load("ButtonIdle");
    feedback->_clickHaptic = BrannicTools::Core::Haptics::HapticsType::LightImpact;
    return button;
}

engine::Image* ScreenStyle::FillBar(const std::string& name, engine::Object* parent, glm::vec2 size,
                                    engine::Color fill) {
    // Half the height as radius gives fully round ends. The name goes to the track, while the
    // returned image is the fill inside it: callers set its fill amount directly, but must go to
    // its parent to move the whole bar.
    engine::Image* track = Panel(name, parent, size, engine::Color::fromHex(0x0b0820ff), size.y * 0.5f);
    engine::Image* bar = Panel("Fill", &track->object(), {0.f, 0.f}, fill, size.y * 0.5f);
    bar->rectTransform()->stretchToParent();
    bar->setType(engine::Image::Type::Filled);
    bar->setFillMethod(engine::Image::FillMethod::Horizontal);
    bar->setFillOrigin(engine::Image::OriginHorizontal::Left);
    bar->setFillAmount(0.f);
    return bar;
}

void ScreenStyle::Pin(engine::Object& element, glm::vec2 anchor, glm::vec2 position) {
    auto* rect = element.getComponent<engine::RectTransform>();
    // An element without a RectTransform is left as it is.
    if (!rect) return;
    rect->setAnchors(anchor, anchor);
    // The same point is anchor and pivot, so {0.5, 1} with {0, -190} puts the element's top edge
    // 190 below the parent's top, whatever its height. Because both anchors meet in one point, an
    // element that was stretched before no longer follows its parent's size.
    rect->setPivot(anchor);
    rect->setAnchoredPosition(position);
}

}  // namespace app
