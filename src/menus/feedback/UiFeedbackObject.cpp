/*
 * Looks up the parts of a feedback object on first use and hands them out as plain pointers, null
 * when a part is not there.
 */
#include "menus/feedback/UiFeedbackObject.h"

#include "engine/core/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace BrannicTools::Menus::Animations {

void UiFeedbackObject::Cache() {
    if (_cached) return;
    // Set before the lookups and whatever they find, so a part added after the first access is not
    // picked up.
    _cached = true;
    _rect = getComponent<engine::RectTransform>();
    _group = getComponent<engine::CanvasGroup>();
    _image = object().getComponentInChildren<engine::Image>(true);
    _text = object().getComponentInChildren<engine::Text>(true);
}

engine::RectTransform* UiFeedbackObject::RectTransform() {
    Cache();
    return _rect.get();
}

engine::CanvasGroup* UiFeedbackObject::CanvasGroup() {
    Cache();
    return _group.get();
}

engine::Image* UiFeedbackObject::Image() {
    Cache();
    return _image.get();
}

engine::Text* UiFeedbackObject::Text() {
    Cache();
    return _text.get();
}

}  // namespace BrannicTools::Menus::Animations
