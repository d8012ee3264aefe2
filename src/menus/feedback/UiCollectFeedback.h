#pragma once
#include <functional>
#include <glm/vec3.hpp>
#include <string>

#include "menus/feedback/UiCollectData.h"

namespace engine {
class Camera;
class Object;
class RectTransform;
}  // namespace engine

namespace BrannicTools::Menus::Animations {

// Collect effects of the feedback layer (reached as UiFeedback::Instance()->Collect): small images flying one
// after another from one point to another, coins into a counter. Every form takes either a float currency,
// from which the data computes how many objects fly, or an int amount of objects. Points that are not
// rectangles (world positions, followed objects) are stood for by markers from the layer's pool, returned
// when the effect ends. onEachObjectMoveEnd runs at each arrival, onEnd once the last object has arrived; an
// effect of no object shows nothing and runs onEnd at once. An empty data takes the layer's default collect
// data, an empty camera the layer's main camera, an empty sprite the template's own.
class UiCollectFeedback {
  public:
    using Callback = std::function<void()>;

    void Play(float currency, engine::RectTransform* fromUi, engine::RectTransform* toUi,
              UiCollectDataPtr collectData = {}, Callback onEnd = {}, Callback onEachObjectMoveEnd = {},
              const std::string& overrideSprite = {});
    void Play(int amount, engine::RectTransform* fromUi, engine::RectTransform* toUi,
              UiCollectDataPtr collectData = {}, Callback onEnd = {}, Callback onEachObjectMoveEnd = {},
              const std::string& overrideSprite = {});
    void PlayFromWorld(float currency, glm::vec3 fromWorldPosition, engine::RectTransform* toUi,
                       UiCollectDataPtr collectData = {}, Callback onEnd = {},
                       Callback onEachObjectMoveEnd = {}, const std::string& overrideSprite = {},
                       engine::Camera* fromCamera = nullptr);
    void PlayFromWorld(int amount, glm::vec3 fromWorldPosition, engine::RectTransform* toUi,
                       UiCollectDataPtr collectData = {}, Callback onEnd = {},
                       Callback onEachObjectMoveEnd = {}, const std::string& overrideSprite = {},
                       engine::Camera* fromCamera = nullptr);
    void PlayToWorld(float currency, engine::RectTransform* fromUi, glm::vec3 toWorldPosition,
                     UiCollectDataPtr collectData = {}, Callback onEnd = {},
                     Callback onEachObjectMoveEnd = {}, const std::string& overrideSprite = {},
                     engine::Camera* fromCamera = nullptr);
    void PlayToWorld(int amount, engine::RectTransform* fromUi, glm::vec3 toWorldPosition,
                     UiCollectDataPtr collectData = {}, Callback onEnd = {},
                     Callback onEachObjectMoveEnd = {}, const std::string& overrideSprite = {},
                     engine::Camera* fromCamera = nullptr);
    void PlayFromTransform(float currency, engine::Object* fromTransform, engine::RectTransform* toUi,
                           UiCollectDataPtr collectData = {}, Callback onEnd = {},
                           Callback onEachObjectMoveEnd = {}, const std::string& overrideSprite = {},
                           engine::Camera* fromCamera = nullptr);
    void PlayFromTransform(int amount, engine::Object* fromTransform, engine::RectTransform* toUi,
                           UiCollectDataPtr collectData = {}, Callback onEnd = {},
                           Callback onEachObjectMoveEnd = {}, const std::string& overrideSprite = {},
                           engine::Camera* fromCamera = nullptr);
    void PlayToTransform(float currency, engine::RectTransform* fromUi, engine::Object* toTransform,
                         UiCollectDataPtr collectData = {}, Callback onEnd = {},
                         Callback onEachObjectMoveEnd = {}, const std::string& overrideSprite = {},
                         engine::Camera* fromCamera = nullptr);
    void PlayToTransform(int amount, engine::RectTransform* fromUi, engine::Object* toTransform,
                         UiCollectDataPtr collectData = {}, Callback onEnd = {},
                         Callback onEachObjectMoveEnd = {}, const std::string& overrideSprite = {},
                         engine::Camera* fromCamera = nullptr);
    void PlayBetweenTransforms(float currency, engine::Object* fromTransform, engine::Object* toTransform,
                               UiCollectDataPtr collectData = {}, Callback onEnd = {},
                               Callback onEachObjectMoveEnd = {}, const std::string& overrideSprite = {},
                               engine::Camera* fromCamera = nullptr);
    void PlayBetweenTransforms(int amount, engine::Object* fromTransform, engine::Object* toTransform,
                               UiCollectDataPtr collectData = {}, Callback onEnd = {},
                               Callback onEachObjectMoveEnd = {}, const std::string& overrideSprite = {},
                               engine::Camera* fromCamera = nullptr);

    // Builds the effect's objects ahead of need (when its data asks for some).
    void Prewarm(const UiCollectDataPtr& collectData);
    bool WasPrewarmed(const UiCollectDataPtr& collectData) const;
};

}  // namespace BrannicTools::Menus::Animations
