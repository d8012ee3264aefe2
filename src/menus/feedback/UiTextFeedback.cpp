/*
 * Shows a floating message or number on the feedback layer. The integer forms turn the value into
 * decimal text and call the string form of the same name, which does the work. A string form
 * rejects a null source, calls Prepare to obtain the layer, data and a filled object, and then
 * starts the motion. Only the transform forms keep tracking their source; for the others the start
 * point is computed once.
 */
#include "menus/feedback/UiTextFeedback.h"

#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "menus/feedback/UiFeedback.h"
#include "menus/feedback/UiFeedbackObject.h"

namespace BrannicTools::Menus::Animations {

namespace {

// Steps common to every form: the data (the layer's default when empty), a shown object, its content. Null
// when there is no layer or nothing to show with.
UiFeedbackObject* Prepare(UiFeedback*& layer, UiFeedbackDataPtr& data, const std::string& message,
                          const UiTextFeedback::Overrides& overrides) {
    layer = UiFeedback::Instance();
    if (!layer) return nullptr;
    // Written back through the reference, so the caller starts the motion with the same data the
    // object was taken for.
    if (!data) data = layer->_defaultTextFeedback;
    if (!data) return nullptr;
    UiFeedbackObject* shown = layer->TakeFeedbackObject(*data);
    if (!shown) return nullptr;
    // An object without a text is still returned and moved; the caller's Play method then returns
    // null although something is in motion.
    if (engine::Text* text = shown->Text()) {
        // An override that is not set skips its setter, leaving the style or the sprite sheet the
        // object already has.
        if (overrides.font) text->setFontStyle(*overrides.font);
        if (overrides.spriteAsset) text->setSpriteAtlas(*overrides.spriteAsset);
        text->setText(message);
    }
    return shown;
}

}  // namespace

engine::Text* UiTextFeedback::PlayFromWorld(glm::vec3 worldPosition, const std::string& message,
                                            UiFeedbackDataPtr data, Callback onEnd,
                                            engine::Camera* fromCamera) {
    UiFeedback* layer = nullptr;
    // The world forms take no overrides, so an empty set is passed and both setters are skipped.
    UiFeedbackObject* shown = Prepare(layer, data, message, {});
    if (!shown) return nullptr;
    layer->PlayMotion(*shown, data, layer->GetPosition(worldPosition, fromCamera), std::move(onEnd));
    return shown->Text();
}

engine::Text* UiTextFeedback::PlayFromWorld(glm::vec3 worldPosition, int value, UiFeedbackDataPtr data,
                                            Callback onEnd, engine::Camera* fromCamera) {
    // The string argument selects the other overload, so this does not call itself. A value of -25
    // is shown as "-25", without digit grouping or a plus sign for positive numbers.
    return PlayFromWorld(worldPosition, std::to_string(value), std::move(data), std::move(onEnd), fromCamera);
}

engine::Text* UiTextFeedback::PlayFromTransform(engine::Object* follow, const std::string& message,
                                                UiFeedbackDataPtr data, Callback onEnd,
                                                engine::Camera* fromCamera, const Overrides& overrides) {
    // Must come before Prepare: once an object has been taken, a motion has to be started to bring
    // it to its end.
    if (!follow) return nullptr;
    UiFeedback* layer = nullptr;
    UiFeedbackObject* shown = Prepare(layer, data, message, overrides);
    if (!shown) return nullptr;
    // The camera is settled now and kept for the whole motion, because the target is projected
    // again every frame.
    layer->PlayFollowing(*shown, data, *follow, fromCamera ? fromCamera : layer->MainCamera(),
                         std::move(onEnd));
    return shown->Text();
}

engine::Text* UiTextFeedback::PlayFromTransform(engine::Object* follow, int value, UiFeedbackDataPtr data,
                                                Callback onEnd, engine::Camera* fromCamera,
                                                const Overrides& overrides) {
    // The overrides travel along unchanged, so a number can be styled just like a message.
    return PlayFromTransform(follow, std::to_string(value), std::move(data), std::move(onEnd), fromCamera,
                             overrides);
}

engine::Text* UiTextFeedback::PlayFromRectTransform(engine::RectTransform* rect, const std::string& message,
                                                    UiFeedbackDataPtr data, Callback onEnd,
                                                    const Overrides& overrides) {
    // As with a missing follow target, nothing is taken from the layer for a null rectangle.
    if (!rect) return nullptr;
    UiFeedback* layer = nullptr;
    UiFeedbackObject* shown = Prepare(layer, data, message, overrides);
    if (!shown) return nullptr;
    // Converts the rectangle's place once; the motion holds the resulting point and not the
    // rectangle, which may move or vanish afterwards.
    layer->PlayMotion(*shown, data, layer->GetPositionFromRectTransform(*rect), std::move(onEnd));
    return shown->Text();
}

engine::Text* UiTextFeedback::PlayFromRectTransform(engine::RectTransform* rect, int value,
                                                    UiFeedbackDataPtr data, Callback onEnd,
                                                    const Overrides& overrides) {
    return PlayFromRectTransform(rect, std::to_string(value), std::move(data), std::move(onEnd), overrides);
}

engine::Text* UiTextFeedback::PlayFromViewport(glm::vec2 viewportPosition, const std::string& message,
                                               UiFeedbackDataPtr data, Callback onEnd,
                                               const Overrides& overrides) {
    UiFeedback* layer = nullptr;
    UiFeedbackObject* shown = Prepare(layer, data, message, overrides);
    if (!shown) return nullptr;
    // The viewport point becomes a layer point here, after Prepare has supplied the layer that
    // does the conversion.
    layer->PlayMotion(*shown, data, layer->GetPositionFromViewport(viewportPosition), std::move(onEnd));
    return shown->Text();
}

engine::Text* UiTextFeedback::PlayFromViewport(glm::vec2 viewportPosition, int value, UiFeedbackDataPtr data,
                                               Callback onEnd, const Overrides& overrides) {
    return PlayFromViewport(viewportPosition, std::to_string(value), std::move(data), std::move(onEnd),
                            overrides);
}

}  // namespace BrannicTools::Menus::Animations
