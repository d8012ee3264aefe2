/*
 * Finds the flying object's image on the first request and remembers the answer, even when there
 * is none.
 */
#include "menus/feedback/UiCollectObject.h"

#include "engine/core/Object.h"
#include "engine/ui/Image.h"

namespace BrannicTools::Menus::Animations {

engine::Image* UiCollectObject::Image() {
    if (!_cached) {
        _cached = true;
        _image = object().getComponentInChildren<engine::Image>(true);
    }
    return _image.get();
}

}  // namespace BrannicTools::Menus::Animations
