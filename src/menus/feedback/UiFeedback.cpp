/*
 * Turns world, screen and rectangle points into layer positions, shows pooled objects at them and
 * moves the tutorial hand's target. Conversions go through viewport coordinates, which are then
 * scaled by the layer's size. A floating object comes from TakeFeedbackObject, is driven by
 * PlayMotion or PlayFollowing, and leaves when its OnEnd leads through RemoveFeedbackObject to
 * ReturnObject. _movingObjects links the two ends: an entry there is what allows one
 * FeedbackRemoved for an earlier FeedbackAdded.
 */
#include "menus/feedback/UiFeedback.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "menus/ScreenSpaceCamera.h"
#include "menus/animations/AnimationService.h"
#include "menus/feedback/UiFeedbackMotion.h"
#include "menus/feedback/UiFeedbackObject.h"
#include "menus/feedback/UiTutorialHand.h"
#include "menus/widgets/UiPool.h"

namespace BrannicTools::Menus::Animations {

// A layer whose object is already destroyed counts as none, even while the reference still
// resolves to it.
UiFeedback* UiFeedback::Instance() {
    UiFeedback* layer = _instance.get();
    return layer && !layer->object().isDestroyed() ? layer : nullptr;
}

void UiFeedback::Awake() {
    // The earlier layer must be looked up before _instance is overwritten, as Instance() reads
    // that field.
    if (UiFeedback* previous = Instance(); previous && previous != this) previous->object().destroy();
    _instance = this;
    object().getOrAddComponent<Utils::UiPool>();
    // Every position of the layer is measured from its bottom-left corner.
    if (engine::RectTransform* target = _handTargetRect.get()) target->setAnchors({0.f, 0.f}, {0.f, 0.f});
}

void UiFeedback::OnDestroy() {
    // The follow routine runs on the animation service, not on this object, so it is stopped here
    // explicitly.
    AnimationService::Stop(_handTargetRoutine);
    _handTargetRoutine = {};
}

void UiFeedback::Initialize(ScreenSpaceCamera* camera) {
    engine::Canvas* canvas = Canvas();
    if (canvas && camera) canvas->setWorldCamera(camera->Camera());
}

engine::RectTransform* UiFeedback::RectTransform() const {
    return getComponent<engine::RectTransform>();
}

engine::Canvas* UiFeedback::Canvas() const {
    return getComponent<engine::Canvas>();
}

Utils::UiPool* UiFeedback::Pool() {
    return object().getOrAddComponent<Utils::UiPool>();
}

UiTutorialHand* UiFeedback::Hand() {
    // The hand is built once and reused while it lives; if it is destroyed the reference empties
    // and the next call builds another.
    if (UiTutorialHand* hand = _hand.get()) return hand;
    if (_tutorialHandPrefab.empty()) return nullptr;
    engine::Object* built = Pool()->Create(_tutorialHandPrefab, &object());
    UiTutorialHand* hand = built ? built->getComponentInChildren<UiTutorialHand>(true) : nullptr;
    if (!hand) {
        engine::Log::error("Tutorial hand template " + _tutorialHandPrefab + " builds no UiTutorialHand!");
        return nullptr;
    }
    _hand = hand;
    hand->HideInstantly();
    return hand;
}

engine::Camera* UiFeedback::MainCamera() {
    // The camera found first is kept for as long as it exists, even if another becomes the main
    // one. A search that finds none is repeated on the next call.
    if (engine::Camera* cached = _mainCamera.get()) return cached;
    engine::Camera* camera = engine::Camera::main(engine());
    if (!camera) {
        for (engine::Camera* candidate : engine::Camera::allCameras(engine()))
            if (ScreenSpaceCamera::IsBaseCamera(*candidate)) {
                camera = candidate;
                break;
            }
    }
    _mainCamera = camera;
    return camera;
}

glm::vec2 UiFeedback::Size() const {
    // Without a rectangle the size is zero, so every viewport point lands on the bottom-left
    // corner.
    const engine::RectTransform* rect = RectTransform();
    return rect ? rect->size() : glm::vec2(0.f);
}

float UiFeedback::Width() const {
    return Size().x;
}

float UiFeedback::Height() const {
    return Size().y;
}

glm::vec2 UiFeedback::GetPosition(glm::vec3 worldPosition, engine::Camera* camera) {
    if (!camera) camera = MainCamera();
    // With no camera at all the point falls back to the layer's bottom-left corner.
    if (!camera) return GetPositionFromViewport({0.f, 0.f});
    return GetPositionFromViewport(glm::vec2(camera->worldToViewportPoint(worldPosition)));
}

glm::vec2 UiFeedback::GetPosition(glm::vec2 screenPosition) const {
    const engine::Screen& screen = engine().screen();
    // Guards the divisions below. On a 1920 by 1080 screen, pixel (960, 270) becomes viewport
    // (0.5, 0.25), which on a layer of 1000 by 2000 units is (500, 500).
    if (screen.width <= 0 || screen.height <= 0) return {0.f, 0.f};
    return GetPositionFromViewport({screenPosition.x / static_cast<float>(screen.width),
                                    screenPosition.y / static_cast<float>(screen.height)});
}

glm::vec2 UiFeedback::GetPositionFromViewport(glm::vec2 viewport) const {
    return viewport * Size();
}

glm::vec2 UiFeedback::ViewportOfUiPoint(const engine::RectTransform& rect, glm::vec3 world) {
    const engine::Canvas* canvas = rect.canvas();
    // The root canvas decides mode and camera, also for a rectangle under a nested canvas. A
    // rectangle without any canvas is treated as an overlay one.
    const engine::Canvas* root = canvas ? canvas->rootCanvas() : nullptr;
    const engine::RenderMode mode = root ? root->renderMode() : engine::RenderMode::ScreenSpaceOverlay;
    engine::Camera* camera = root ? root->worldCamera() : nullptr;
    // An overlay canvas (or a camera canvas without its camera) lays its elements out in screen pixels; the
    // others in the world their camera sees.
    if (mode == engine::RenderMode::ScreenSpaceOverlay ||
        (mode == engine::RenderMode::ScreenSpaceCamera && !camera)) {
        const engine::Screen& screen = engine().screen();
        if (screen.width <= 0 || screen.height <= 0) return {0.f, 0.f};
        return {world.x / static_cast<float>(screen.width), world.y / static_cast<float>(screen.height)};
    }
    // Reached without a camera only for a canvas that is neither overlay nor camera mode, which is
    // then seen through the layer's main camera.
    if (!camera) camera = MainCamera();
    return camera ? glm::vec2(camera->worldToViewportPoint(world)) : glm::vec2(0.f);
}

glm::vec2 UiFeedback::GetPositionFromRectTransform(const engine::RectTransform& rect) {
    // Layout is applied before the position is read, so the result does not rest on a stale
    // arrangement.
    rect.applyLayoutChain();
    return GetPositionFromViewport(ViewportOfUiPoint(rect, rect.transform().position()));
}

void UiFeedback::PlaceRectTransformOnTransform(engine::RectTransform& uiTransform,
                                               const engine::Object& worldTransform,
                                               engine::Camera* worldCamera) {
    engine::Object& placed = uiTransform.object();
    if (placed.parent() != &object()) placed.setParent(&object(), false);
    placed.transform().setAsLastSibling();
    // GetPosition measures from the bottom-left corner, so the anchors must sit there for the
    // anchored position to mean the same point.
    uiTransform.setAnchors({0.f, 0.f}, {0.f, 0.f});
    uiTransform.setAnchoredPosition(GetPosition(worldTransform.transform().position(), worldCamera));
}

void UiFeedback::AddObject(engine::Object* shown) {
    if (!shown) return;
    // No search for an existing entry is made: an object must be added once per showing, since
    // each return takes out a single entry.
    _movingObjects.emplace_back(shown);
    FeedbackAdded.invoke();
}

void UiFeedback::ReturnObject(engine::Object* shown) {
    if (!shown) return;
    Pool()->Remove(shown);
    const auto found =
        std::find_if(_movingObjects.begin(), _movingObjects.end(),
                     [shown](const engine::Ref<engine::Object>& o) { return o.get() == shown; });
    // Counted out once: a second removal of the same showing changes nothing.
    if (found == _movingObjects.end()) return;
    // Erased before the event is raised, so a listener reading MovingObjects() no longer finds the
    // object, and a nested return of it stops at the check above.
    _movingObjects.erase(found);
    FeedbackRemoved.invoke();
}

void UiFeedback::RemoveFeedbackObject(UiFeedbackObject* feedbackObject) {
    if (!feedbackObject) return;
    // Cleared first, so nothing that happens to the object on its way back can call the layer
    // again through OnEnd.
    feedbackObject->OnEnd.clear();
    ReturnObject(&feedbackObject->object());
}

void UiFeedback::ClearObjects() {
    // Collected into a separate list because each removal erases from _movingObjects, which would
    // invalidate a loop running over it.
    std::vector<UiFeedbackObject*> shown;
    for (const engine::Ref<engine::Object>& o : _movingObjects)
        if (engine::Object* alive = o.get())
            if (auto* feedbackObject = alive->getComponent<UiFeedbackObject>())
                shown.push_back(feedbackObject);
    for (UiFeedbackObject* feedbackObject : shown) RemoveFeedbackObject(feedbackObject);
}

UiFeedbackObject* UiFeedback::TakeFeedbackObject(const UiFeedbackData& data) {
    if (!data.HasPrefab()) {
        engine::Log::error("UiFeedbackData without a prefab!");
        return nullptr;
    }
    engine::Object* built = Pool()->Create(data.Prefab, &object());
    if (!built) return nullptr;
    auto* feedbackObject = built->getComponent<UiFeedbackObject>();
    if (!feedbackObject) {
        engine::Log::error("Feedback template " + data.Prefab + " carries no UiFeedbackObject!");
        // Goes straight back to the pool: it has not been counted in yet, so no FeedbackRemoved is
        // due.
        Pool()->Remove(built);
        return nullptr;
    }
    feedbackObject->BeginShowing();
    // Drops listeners left on a reused object, so that its end is reported to the layer once.
    feedbackObject->OnEnd.clear();
    // The layer owns the listener: once it is gone, an object ending reports to nobody.
    feedbackObject->OnEnd.add(lifetime(), [this](UiFeedbackObject* ended) { RemoveFeedbackObject(ended); });
    AddObject(built);
    return feedbackObject;
}

void UiFeedback::PlayMotion(UiFeedbackObject& feedbackObject, UiFeedbackDataPtr data, glm::vec2 start,
                            Callback onEnd) {
    AnimationService::Play(
        UiFeedbackMotion::Fixed(this, &feedbackObject, std::move(data), start, std::move(onEnd)));
}

void UiFeedback::PlayFollowing(UiFeedbackObject& feedbackObject, UiFeedbackDataPtr data,
                               engine::Object& follow, engine::Camera* camera, Callback onEnd) {
    AnimationService::Play(UiFeedbackMotion::Following(this, &feedbackObject, std::move(data), &follow,
                                                       camera, std::move(onEnd)));
}

// Markers never enter _movingObjects and raise neither event, so they do not count as shown
// feedback.
engine::RectTransform* UiFeedback::TakeMarker(glm::vec2 position) {
    if (_pointPlaceholder.empty()) return nullptr;
    engine::Object* built = Pool()->Create(_pointPlaceholder, &object());
    engine::RectTransform* marker = built ? built->getOrAddComponent<engine::RectTransform>() : nullptr;
    if (!marker) return nullptr;
    marker->setAnchors({0.f, 0.f}, {0.f, 0.f});
    marker->setAnchoredPosition(position);
    return marker;
}

// Accepts null, so a caller can hand back whatever TakeMarker gave it without checking.
void UiFeedback::ReturnMarker(engine::RectTransform* marker) {
    if (marker) Pool()->Remove(&marker->object());
}

namespace {

// The references are taken by value and so live in the coroutine itself. Both are tested again
// after every frame, because the layer or the followed object may vanish while the routine is
// suspended. If the camera goes, GetPosition falls back to the main one.
engine::Routine FollowWorld(engine::Ref<UiFeedback> layer, engine::Ref<engine::Object> follow,
                            engine::Ref<engine::Camera> camera) {
    while (layer && follow) {
        if (engine::RectTransform* target = layer->_handTargetRect.get())
            target->setAnchoredPosition(layer->GetPosition(follow->transform().position(), camera.get()));
        co_await engine::NextFrame{};
    }
}

// The position is worked out anew each frame, so the target keeps up with a rectangle that moves.
engine::Routine FollowRect(engine::Ref<UiFeedback> layer, engine::Ref<engine::RectTransform> follow) {
    while (layer && follow) {
        if (engine::RectTransform* target = layer->_handTargetRect.get())
            target->setAnchoredPosition(layer->GetPositionFromRectTransform(*follow));
        co_await engine::NextFrame{};
    }
}

}  // namespace

void UiFeedback::HandTargetFollow(engine::Object* follow, engine::Camera* worldCamera) {
    // Stopping the previous routine first keeps two of them from writing to the same target every
    // frame. A null follow ends the new routine at its first test, leaving the target where it
    // was.
    HandTargetStopFollow();
    if (!worldCamera) worldCamera = MainCamera();
    _handTargetRoutine = AnimationService::Play(FollowWorld(this, follow, worldCamera));
}

// Takes no camera, since the rectangle's own canvas determines how its position is converted.
void UiFeedback::HandTargetFollow(engine::RectTransform* rectTransform) {
    HandTargetStopFollow();
    _handTargetRoutine = AnimationService::Play(FollowRect(this, rectTransform));
}

// Leaves the target at its last position and resets the handle, so HandTargetRoutine() no longer
// refers to the stopped routine. Calling it with nothing being followed is part of normal use:
// both HandTargetFollow forms do so.
void UiFeedback::HandTargetStopFollow() {
    AnimationService::Stop(_handTargetRoutine);
    _handTargetRoutine = {};
}

}  // namespace BrannicTools::Menus::Animations
