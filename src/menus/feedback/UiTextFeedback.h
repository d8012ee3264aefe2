#pragma once
#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/FontCache.h"
#include "menus/feedback/UiFeedbackData.h"

namespace engine {
class Camera;
class Object;
class RectTransform;
class Text;
}  // namespace engine

namespace BrannicTools::Menus::Animations {

// Floating texts of the feedback layer (reached as UiFeedback::Instance()->Text): a message or a number that
// appears at a world point, on a followed object, on a rectangle or at a viewport point and drifts away.
// Each call returns the text shown (null when nothing could be shown). An empty data takes the layer's
// default text data, an empty camera its main camera, an empty override the template's own.
class UiTextFeedback {
  public:
    using Callback = std::function<void()>;
    // Overrides of the template's font style and inline sprite sheet.
    struct Overrides {
        std::optional<engine::FontStyle> font;
        std::optional<std::vector<std::string>> spriteAsset;
    };

    engine::Text* PlayFromWorld(glm::vec3 worldPosition, const std::string& message,
                                UiFeedbackDataPtr data = {}, Callback onEnd = {},
                                engine::Camera* fromCamera = nullptr);
    engine::Text* PlayFromWorld(glm::vec3 worldPosition, int value, UiFeedbackDataPtr data = {},
                                Callback onEnd = {}, engine::Camera* fromCamera = nullptr);
    engine::Text* PlayFromTransform(engine::Object* follow, const std::string& message,
                                    UiFeedbackDataPtr data = {}, Callback onEnd = {},
                                    engine::Camera* fromCamera = nullptr, const Overrides& overrides = {});
    engine::Text* PlayFromTransform(engine::Object* follow, int value, UiFeedbackDataPtr data = {},
                                    Callback onEnd = {}, engine::Camera* fromCamera = nullptr,
                                    const Overrides& overrides = {});
    engine::Text* PlayFromRectTransform(engine::RectTransform* rect, const std::string& message,
                                        UiFeedbackDataPtr data = {}, Callback onEnd = {},
                                        const Overrides& overrides = {});
    engine::Text* PlayFromRectTransform(engine::RectTransform* rect, int value, UiFeedbackDataPtr data = {},
                                        Callback onEnd = {}, const Overrides& overrides = {});
    engine::Text* PlayFromViewport(glm::vec2 viewportPosition, const std::string& message,
                                   UiFeedbackDataPtr data = {}, Callback onEnd = {},
                                   const Overrides& overrides = {});
    engine::Text* PlayFromViewport(glm::vec2 viewportPosition, int value, UiFeedbackDataPtr data = {},
                                   Callback onEnd = {}, const Overrides& overrides = {});
};

}  // namespace BrannicTools::Menus::Animations
