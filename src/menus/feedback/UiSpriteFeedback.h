#pragma once
#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <string>

#include "menus/feedback/UiFeedbackData.h"

namespace engine {
class Camera;
class Image;
class Object;
class RectTransform;
}  // namespace engine

namespace BrannicTools::Menus::Animations {

// Floating images of the feedback layer (reached as UiFeedback::Instance()->Sprite), placed like the floating
// texts. overrideSprite names the art to show instead of the template's (empty: the template's own). Each
// call returns the image shown (null when nothing could be shown).
class UiSpriteFeedback {
  public:
    using Callback = std::function<void()>;

    engine::Image* PlayFromWorld(glm::vec3 worldPosition, const std::string& overrideSprite = {},
                                 UiFeedbackDataPtr data = {}, Callback onEnd = {},
                                 engine::Camera* fromCamera = nullptr);
    engine::Image* PlayFromTransform(engine::Object* follow, const std::string& overrideSprite = {},
                                     UiFeedbackDataPtr data = {}, Callback onEnd = {},
                                     engine::Camera* fromCamera = nullptr);
    engine::Image* PlayFromRectTransform(engine::RectTransform* rect, const std::string& overrideSprite = {},
                                         UiFeedbackDataPtr data = {}, Callback onEnd = {});
    engine::Image* PlayFromViewport(glm::vec2 viewportPosition, const std::string& overrideSprite = {},
                                    UiFeedbackDataPtr data = {}, Callback onEnd = {});
};

}  // namespace BrannicTools::Menus::Animations
