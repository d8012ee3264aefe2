/*
 * Shows a floating image on the feedback layer from four kinds of place. Each form first rejects a
 * null source, then lets Prepare find the layer, settle the data and take an object, and finally
 * starts a motion on the layer. The transform form passes the object to follow, while the others
 * convert their place to a layer point once, at the call.
 */
#include "menus/feedback/UiSpriteFeedback.h"

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "menus/feedback/UiFeedback.h"
#include "menus/feedback/UiFeedbackObject.h"

namespace BrannicTools::Menus::Animations {

namespace {

// Fills layer and data for the caller, which needs both to start the motion. A null result means
// that nothing was taken and the caller must stop, as layer may be null too.
UiFeedbackObject* Prepare(UiFeedback*& layer, UiFeedbackDataPtr& data, const std::string& overrideSprite) {
    layer = UiFeedback::Instance();
    if (!layer) return nullptr;
    if (!data) data = layer->_defaultImageFeedback;
    if (!data) return nullptr;
    UiFeedbackObject* shown = layer->TakeFeedbackObject(*data);
    if (!shown) return nullptr;
    // An object without an image is still returned, so its motion plays while the caller's Play
    // method returns null.
    if (engine::Image* image = shown->Image(); image && !overrideSprite.empty())
        image->setSprite(overrideSprite);
    return shown;
}

}  // namespace

engine::Image* UiSpriteFeedback::PlayFromWorld(glm::vec3 worldPosition, const std::string& overrideSprite,
                                               UiFeedbackDataPtr data, Callback onEnd,
                                               engine::Camera* fromCamera) {
    UiFeedback* layer = nullptr;
    UiFeedbackObject* shown = Prepare(layer, data, overrideSprite);
    if (!shown) return nullptr;
    // The camera is passed on as given, null included; only the following form substitutes the
    // main camera itself.
    layer->PlayMotion(*shown, data, layer->GetPosition(worldPosition, fromCamera), std::move(onEnd));
    return shown->Image();
}

engine::Image* UiSpriteFeedback::PlayFromTransform(engine::Object* follow, const std::string& overrideSprite,
                                                   UiFeedbackDataPtr data, Callback onEnd,
                                                   engine::Camera* fromCamera) {
    // Tested before Prepare, so that a missing target does not take an object from the layer that
    // no motion would then end.
    if (!follow) return nullptr;
    UiFeedback* layer = nullptr;
    UiFeedbackObject* shown = Prepare(layer, data, overrideSprite);
    if (!shown) return nullptr;
    layer->PlayFollowing(*shown, data, *follow, fromCamera ? fromCamera : layer->MainCamera(),
                         std::move(onEnd));
    return shown->Image();
}

engine::Image* UiSpriteFeedback::PlayFromRectTransform(engine::RectTransform* rect,
                                                       const std::string& overrideSprite,
                                                       UiFeedbackDataPtr data, Callback onEnd) {
    if (!rect) return nullptr;
    UiFeedback* layer = nullptr;
    UiFeedbackObject* shown = Prepare(layer, data, overrideSprite);
    if (!shown) return nullptr;
    // The rectangle is read only here, so the image does not ride along if it moves later.
    layer->PlayMotion(*shown, data, layer->GetPositionFromRectTransform(*rect), std::move(onEnd));
    return shown->Image();
}

engine::Image* UiSpriteFeedback::PlayFromViewport(glm::vec2 viewportPosition,
                                                  const std::string& overrideSprite, UiFeedbackDataPtr data,
                                                  Callback onEnd) {
    UiFeedback* layer = nullptr;
    UiFeedbackObject* shown = Prepare(layer, data, overrideSprite);
    if (!shown) return nullptr;
    layer->PlayMotion(*shown, data, layer->GetPositionFromViewport(viewportPosition), std::move(onEnd));
    return shown->Image();
}

}  // namespace BrannicTools::Menus::Animations
