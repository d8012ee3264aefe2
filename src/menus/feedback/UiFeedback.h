#pragma once
#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/FontCache.h"
#include "menus/FeedbackLayer.h"
#include "menus/feedback/UiCollectData.h"
#include "menus/feedback/UiCollectFeedback.h"
#include "menus/feedback/UiFeedbackData.h"
#include "menus/feedback/UiSpriteFeedback.h"
#include "menus/feedback/UiTextFeedback.h"
#include "menus/feedback/UiTutorialHandFeedback.h"

namespace engine {
class Camera;
class Canvas;
class Object;
class RectTransform;
}  // namespace engine

namespace BrannicTools::Menus::Utils {
class UiPool;
}

namespace BrannicTools::Menus::Animations {

class UiFeedbackObject;
class UiTutorialHand;

// The feedback layer: a full-screen UI layer above the menus that shows floating texts and images, collect
// effects and the tutorial hand. Positions on it are layer units from its bottom-left corner. Everything it
// shows comes from its pool and goes back there; it raises FeedbackAdded and FeedbackRemoved once for every
// object it starts and ends showing, which the menu manager counts to keep the overlay camera on. Its
// routines run on the animation service with the unscaled clock, so hiding menus does not stop them. The
// newest layer is Instance: creating one destroys the one before.
class UiFeedback : public FeedbackLayer {
  public:
    using Callback = std::function<void()>;
    using TextFeedback = UiTextFeedback;
    using SpriteFeedback = UiSpriteFeedback;
    using CollectFeedback = UiCollectFeedback;
    using TutorialHandFeedback = UiTutorialHandFeedback;

    static UiFeedback* Instance();
    static bool Exists() { return Instance() != nullptr; }

    // Authored.
    std::string _pointPlaceholder;  // template of the invisible point markers
    UiCollectDataPtr _defautCollectData;
    UiFeedbackDataPtr _defaultImageFeedback;
    UiFeedbackDataPtr _defaultTextFeedback;
    engine::FontStyle _defaultFont = engine::FontStyle::Bold;
    std::vector<std::string> _defaultTmpSpriteAsset;
    std::string _tutorialHandPrefab;
    engine::Ref<engine::RectTransform> _handTargetRect;  // the hand's follow target, on the layer

    TextFeedback Text;
    SpriteFeedback Sprite;
    CollectFeedback Collect;
    TutorialHandFeedback TutorialHand;

    // Gives the layer's canvas the overlay camera.
    void Initialize(ScreenSpaceCamera* camera) override;

    engine::RectTransform* RectTransform() const;
    engine::Canvas* Canvas() const;
    Utils::UiPool* Pool();
    // Created from its template on first use, hidden; null without a template.
    UiTutorialHand* Hand();
    // The platform's main camera, else the first base camera; null when there is none.
    engine::Camera* MainCamera();

    float Width() const;
    float Height() const;
    glm::vec2 Size() const;

    // Conversions to layer positions.
    glm::vec2 GetPosition(glm::vec3 worldPosition, engine::Camera* camera = nullptr);
    glm::vec2 GetPosition(glm::vec2 screenPosition) const;
    glm::vec2 GetPositionFromViewport(glm::vec2 viewport) const;
    // Where a rectangle (of this layer or of any menu) stands on the layer.
    glm::vec2 GetPositionFromRectTransform(const engine::RectTransform& rect);
    // Puts uiTransform on the layer, last, over where worldTransform is seen through worldCamera.
    void PlaceRectTransformOnTransform(engine::RectTransform& uiTransform,
                                       const engine::Object& worldTransform,
                                       engine::Camera* worldCamera = nullptr);

    // Shown objects: AddObject counts one in (FeedbackAdded); each leaves once (FeedbackRemoved), whatever
    // path it leaves by.
    void AddObject(engine::Object* object);
    void RemoveFeedbackObject(UiFeedbackObject* feedbackObject);
    // Every floating text and image shown now goes back to the pool (collect effects fly on).
    void ClearObjects();
    const std::vector<engine::Ref<engine::Object>>& MovingObjects() const { return _movingObjects; }

    // The hand's target marker: it rides on a world object (seen through worldCamera) or on a rectangle until
    // stopped or the object is gone. One target routine at a time.
    void HandTargetFollow(engine::Object* follow, engine::Camera* worldCamera = nullptr);
    void HandTargetFollow(engine::RectTransform* rectTransform);
    void HandTargetStopFollow();
    engine::RoutineHandle HandTargetRoutine() const { return _handTargetRoutine; }

    // For the front ends. A floating object from data's template, registered as shown; null without one.
    UiFeedbackObject* TakeFeedbackObject(const UiFeedbackData& data);
    // Its motion from a fixed start point, or riding on a followed object.
    void PlayMotion(UiFeedbackObject& feedbackObject, UiFeedbackDataPtr data, glm::vec2 start,
                    Callback onEnd);
    void PlayFollowing(UiFeedbackObject& feedbackObject, UiFeedbackDataPtr data, engine::Object& follow,
                       engine::Camera* camera, Callback onEnd);
    // A shown object going back to the pool; counted out once.
    void ReturnObject(engine::Object* object);
    // An invisible point marker at a layer position (null without a template); returned with ReturnMarker.
    engine::RectTransform* TakeMarker(glm::vec2 position);
    void ReturnMarker(engine::RectTransform* marker);

    void Awake() override;
    void OnDestroy() override;

  private:
    glm::vec2 ViewportOfUiPoint(const engine::RectTransform& rect, glm::vec3 world);

    static inline engine::Ref<UiFeedback> _instance;
    engine::Ref<engine::Camera> _mainCamera;
    engine::Ref<UiTutorialHand> _hand;
    std::vector<engine::Ref<engine::Object>> _movingObjects;
    engine::RoutineHandle _handTargetRoutine;
};

}  // namespace BrannicTools::Menus::Animations
