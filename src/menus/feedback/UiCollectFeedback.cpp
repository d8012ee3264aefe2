/*
 * Runs collect effects, in which pooled images fly from one point to another over the feedback
 * layer. The public methods differ only in how they describe the two ends and the amount; they all
 * lead to Start, which builds one Effect and plays Spawn. Spawn calls Launch for each object, and
 * Launch plays a separate Fly routine for it. The routines share the Effect through a shared_ptr,
 * so it lives until the last of them is done. Both routines advance on unscaled time and test the
 * layer again after every wait.
 */
#include "menus/feedback/UiCollectFeedback.h"

#include <algorithm>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "menus/animations/AnimationService.h"
#include "menus/feedback/UiCollectObject.h"
#include "menus/feedback/UiFeedback.h"
#include "menus/widgets/UiPool.h"

namespace BrannicTools::Menus::Animations {

namespace {

using Callback = UiCollectFeedback::Callback;

// One end of a collect effect: a rectangle of the caller's, or a marker of the layer standing for a world
// point (placed once) or for a followed object (placed again whenever the effect asks).
struct Point {
    // Set for an end given as a rectangle; its position is looked up anew on each request, so the
    // rectangle may move during the effect.
    engine::Ref<engine::RectTransform> ui;
    engine::Ref<engine::RectTransform> marker;
    engine::Ref<engine::Object> follow;
    // Used to convert the followed object's world position into a position on the layer.
    engine::Ref<engine::Camera> camera;
    bool followed = false;
    glm::vec2 last{0.f};  // where it last was: a followed object that is gone leaves its marker there

    // Tries the caller's rectangle, then the marker, then the remembered place. An end made by
    // UiPoint never sets last, so without its rectangle it resolves to (0, 0).
    glm::vec2 Position(UiFeedback& layer) const {
        if (engine::RectTransform* rect = ui.get()) return layer.GetPositionFromRectTransform(*rect);
        if (engine::RectTransform* rect = marker.get()) return rect->anchoredPosition();
        return last;
    }
    // Does nothing for fixed ends. For a followed object, last is updated along with the marker,
    // so the position survives the loss of either the object or the marker.
    void Replace(UiFeedback& layer) {
        if (!followed || !follow) return;
        last = layer.GetPosition(follow->transform().position(), camera.get());
        if (engine::RectTransform* rect = marker.get()) rect->setAnchoredPosition(last);
    }
};

Point UiPoint(engine::RectTransform* rect) {
    Point point;
    point.ui = rect;
    return point;
}

Point WorldPoint(UiFeedback& layer, glm::vec3 world, engine::Camera* camera) {
    Point point;
    point.last = layer.GetPosition(world, camera);
    point.marker = layer.TakeMarker(point.last);
    return point;
}

Point FollowedPoint(UiFeedback& layer, engine::Object* follow, engine::Camera* camera) {
    Point point;
    point.follow = follow;
    // The main camera is picked once, at the start; a later change of main camera does not affect
    // a running effect.
    point.camera = camera ? camera : layer.MainCamera();
    point.followed = true;
    // The marker's first position is a placeholder that Replace corrects at once. With no object
    // to follow it stays at (0, 0).
    point.marker = layer.TakeMarker({0.f, 0.f});
    point.Replace(layer);
    return point;
}

struct Effect {
    UiCollectDataPtr data;
    Point from, to;
    int count = 0;
    Callback onEnd, onEachObjectMoveEnd;
    std::string overrideSprite;

    // The references are cleared as well as handed back. A flight still under way then falls back
    // to the last known position and does not chase a marker that another effect may have taken.
    void ReturnMarkers(UiFeedback& layer) {
        layer.ReturnMarker(from.marker.get());
        layer.ReturnMarker(to.marker.get());
        from.marker.reset();
        to.marker.reset();
    }
};

float UnscaledDelta() {
    return engine::Engine::current().time().unscaledDeltaTime();
}

// The parameters are taken by value because the routine outlives the call that created it;
// references to Launch's locals would dangle after the first wait. Holding the effect also keeps
// the data reference below valid.
engine::Routine Fly(engine::Ref<UiFeedback> layer, engine::Ref<UiCollectObject> flying,
                    std::shared_ptr<Effect> effect, glm::vec2 start, glm::vec2 shift) {
    const UiCollectData& data = *effect->data;
    float elapsed = 0.f;
    // A duration of zero skips the loop, which also rules out a division by zero, and the object
    // lands at once.
    while (elapsed < data._duration) {
        // Either one may have been destroyed while the routine waited for the next frame.
        if (!layer || !flying) co_return;
        const float u = elapsed / data._duration;
        // The target is asked for on every frame, so a flight follows a moving end, while its
        // start stays where it was at launch.
        const glm::vec2 end = effect->to.Position(*layer);
        const glm::vec2 bend(shift.x * data._horizontalShiftCurve.evaluate(u),
                             shift.y * data._verticalShiftCurve.evaluate(u));
        // The bend is added on top of the straight path. From x 0 to 200 with a linear move curve,
        // half way gives 100; a shift of 30 with a curve value of 1 moves that to 130.
        if (auto* rect = flying->getComponent<engine::RectTransform>())
            rect->setAnchoredPosition(start + (end - start) * data._moveCurve.evaluate(u) + bend);
        co_await engine::NextFrame{};
        elapsed += UnscaledDelta();
    }
    if (!layer || !flying) co_return;
    // The loop ends without drawing the final position, so the object is put exactly on the target
    // before its callback runs.
    if (auto* rect = flying->getComponent<engine::RectTransform>())
        rect->setAnchoredPosition(effect->to.Position(*layer));
    if (flying->MoveEnd) flying->MoveEnd();
    // The callback is the caller's code and may have destroyed the layer or the object.
    if (!layer || !flying) co_return;
    // Cleared before the object goes back, so that its next use cannot fire this effect's
    // callback.
    flying->MoveEnd = nullptr;
    layer->ReturnObject(&flying->object());
}

void Launch(UiFeedback& layer, const std::shared_ptr<Effect>& effect) {
    const UiCollectData& data = *effect->data;
    engine::Object* built = layer.Pool()->Create(data._prefab, &layer.object());
    // Spawn counts the object as launched all the same, so a failed creation does not hold up the
    // end of the effect.
    if (!built) return;
    auto* flying = built->getComponent<UiCollectObject>();
    if (!flying) {
        engine::Log::error("Collect template " + data._prefab + " carries no UiCollectObject!");
        // The object has not been added to the layer yet, so it goes straight back to the pool.
        layer.Pool()->Remove(built);
        return;
    }
    // A missing image is only logged; the object still flies with the look of its template.
    if (!effect->overrideSprite.empty()) {
        if (engine::Image* image = flying->Image())
            image->setSprite(effect->overrideSprite);
        else
            engine::Log::error("Unable to find an Image component on UiCollectObject named " + built->name() +
                               "!");
    }
    const glm::vec2 start = effect->from.Position(layer);
    if (auto* rect = built->getOrAddComponent<engine::RectTransform>()) {
        // Both anchors sit on the same corner, so the anchored position is measured from that one
        // point.
        rect->setAnchors({0.f, 0.f}, {0.f, 0.f});
        rect->setAnchoredPosition(start);
    }
    flying->MoveEnd = effect->onEachObjectMoveEnd;
    const glm::vec2 layerSize = layer.RectTransform() ? layer.RectTransform()->sizeDelta() : layer.Size();
    // Shifts are authored as fractions of the layer's shorter side: on a layer of 1920 by 1080, a
    // roll of 0.1 bends the flight by up to 108 when the curve peaks at 1.
    const float m = std::min(layerSize.x, layerSize.y);
    engine::Random& random = layer.engine().random();
    // Rolled once per object, so each flight has its own bend and keeps it all the way.
    const glm::vec2 shift(m * data.RollHorizontalShift(random), m * data.RollVerticalShift(random));
    // Counted in before it can fly out: a flight of no time lands at once.
    layer.AddObject(built);
    AnimationService::Play(Fly(&layer, flying, effect, start, shift));
}

// Launches on a timeline rather than by waits one after another, so that frames do not stretch the launches:
// object i leaves initialDelay + i x spawnDuration / count seconds after the call (one a frame when the spawn
// takes no time), and the effect ends when the last flight has had its time.
engine::Routine Spawn(engine::Ref<UiFeedback> layer, std::shared_ptr<Effect> effect) {
    const UiCollectData& data = *effect->data;
    const int count = std::max(effect->count, 0);
    // Ten objects over 0.5 seconds leave 0.05 seconds apart. A spawn duration of zero gives a step
    // of zero, which selects the branch that launches one object per frame.
    const double step = count > 0 ? data._spawnDuration / static_cast<double>(count) : 0.0;
    const double initialDelay = std::max(0.0, static_cast<double>(data._initialDelay));
    // Absorbs rounding in the summed frame times, which could otherwise push a launch or the end
    // back by a frame.
    constexpr double kEpsilon = 1e-6;
    double elapsed = 0.0;
    // With no delay, a spawn of 0.5 and a flight of 0.5, this is 1 second. With no objects it is
    // 0, so the effect ends on its first pass. When the step is zero, the last launch sets it
    // again.
    double endAt = count > 0 ? initialDelay + step * count + data._duration : 0.0;
    int launched = 0;
    while (true) {
        // Without the layer the routine stops here, and onEnd is not called.
        if (!layer) co_return;
        // Followed ends are moved before anything is launched, so new objects start from this
        // frame's position.
        effect->from.Replace(*layer);
        effect->to.Replace(*layer);
        if (step > 0.0) {
            // A long frame launches every object that is due. With a step of 0.05, if 0.12 seconds
            // pass before the second check, objects 1 and 2 leave together.
            while (launched < count && initialDelay + step * launched <= elapsed + kEpsilon) {
                Launch(*layer, effect);
                ++launched;
            }
        } else if (launched < count && initialDelay <= elapsed + kEpsilon) {
            Launch(*layer, effect);
            if (++launched == count) endAt = elapsed + data._duration;
        }
        if (launched == count && elapsed + kEpsilon >= endAt) break;
        co_await engine::NextFrame{};
        elapsed += UnscaledDelta();
    }
    // The markers go back before onEnd runs, since that callback may start another effect or
    // remove the layer.
    effect->ReturnMarkers(*layer);
    if (effect->onEnd) effect->onEnd();
}

UiCollectDataPtr DataOrDefault(const UiFeedback& layer, UiCollectDataPtr data) {
    return data ? data : layer._defautCollectData;
}

// Makes the same choice of data as Start, so the count matches the effect that is played. Without
// a layer only the given data counts, and without any data the result is 0.
int CountFor(float currency, const UiCollectDataPtr& data) {
    UiFeedback* layer = UiFeedback::Instance();
    const UiCollectDataPtr chosen = layer ? DataOrDefault(*layer, data) : data;
    return chosen ? chosen->GetObjectsCount(currency) : 0;
}

// Builds the two ends on the current layer and starts the effect.
template <typename MakeFrom, typename MakeTo>
void Start(int amount, UiCollectDataPtr data, Callback onEnd, Callback onEach, const std::string& sprite,
           MakeFrom makeFrom, MakeTo makeTo) {
    UiFeedback* layer = UiFeedback::Instance();
    // Without a layer nothing is played and neither callback is called.
    if (!layer) return;
    layer->transform().setAsLastSibling();
    auto effect = std::make_shared<Effect>();
    effect->data = DataOrDefault(*layer, std::move(data));
    // Checked before the ends are built, so no marker has been taken that would need returning.
    if (!effect->data) {
        engine::Log::error("Collect effect without collect data!");
        return;
    }
    // Without a template nothing can be launched, but the effect still runs with a count of zero,
    // so onEnd is called.
    effect->count = effect->data->_prefab.empty() ? 0 : amount;
    effect->from = makeFrom(*layer);
    effect->to = makeTo(*layer);
    effect->onEnd = std::move(onEnd);
    effect->onEachObjectMoveEnd = std::move(onEach);
    effect->overrideSprite = sprite;
    AnimationService::Play(Spawn(layer, std::move(effect)));
}

}  // namespace

// The two lambdas run inside Start, once the layer and data are known. The other overloads that
// take a whole number work the same way and differ only in the kind of ends they build.
void UiCollectFeedback::Play(int amount, engine::RectTransform* fromUi, engine::RectTransform* toUi,
                             UiCollectDataPtr collectData, Callback onEnd, Callback onEach,
                             const std::string& overrideSprite) {
    Start(
        amount, std::move(collectData), std::move(onEnd), std::move(onEach), overrideSprite,
        [fromUi](UiFeedback&) { return UiPoint(fromUi); }, [toUi](UiFeedback&) { return UiPoint(toUi); });
}

// CountFor returns an int, which selects the overload above and not this one again. The data is
// copied rather than moved because CountFor reads it in the same argument list, where the order of
// evaluation is not fixed. The other currency overloads follow this pattern.
void UiCollectFeedback::Play(float currency, engine::RectTransform* fromUi, engine::RectTransform* toUi,
                             UiCollectDataPtr collectData, Callback onEnd, Callback onEach,
                             const std::string& overrideSprite) {
    Play(CountFor(currency, collectData), fromUi, toUi, collectData, std::move(onEnd), std::move(onEach),
         overrideSprite);
}

void UiCollectFeedback::PlayFromWorld(int amount, glm::vec3 fromWorld, engine::RectTransform* toUi,
                                      UiCollectDataPtr collectData, Callback onEnd, Callback onEach,
                                      const std::string& overrideSprite, engine::Camera* fromCamera) {
    // The world point is converted to a layer position once, when the effect starts, so later
    // camera movement does not shift it.
    Start(
        amount, std::move(collectData), std::move(onEnd), std::move(onEach), overrideSprite,
        [=](UiFeedback& layer) { return WorldPoint(layer, fromWorld, fromCamera); },
        [toUi](UiFeedback&) { return UiPoint(toUi); });
}

void UiCollectFeedback::PlayFromWorld(float currency, glm::vec3 fromWorld, engine::RectTransform* toUi,
                                      UiCollectDataPtr collectData, Callback onEnd, Callback onEach,
                                      const std::string& overrideSprite, engine::Camera* fromCamera) {
    PlayFromWorld(CountFor(currency, collectData), fromWorld, toUi, collectData, std::move(onEnd),
                  std::move(onEach), overrideSprite, fromCamera);
}

void UiCollectFeedback::PlayToWorld(int amount, engine::RectTransform* fromUi, glm::vec3 toWorld,
                                    UiCollectDataPtr collectData, Callback onEnd, Callback onEach,
                                    const std::string& overrideSprite, engine::Camera* fromCamera) {
    Start(
        amount, std::move(collectData), std::move(onEnd), std::move(onEach), overrideSprite,
        [fromUi](UiFeedback&) { return UiPoint(fromUi); },
        [=](UiFeedback& layer) { return WorldPoint(layer, toWorld, fromCamera); });
}

void UiCollectFeedback::PlayToWorld(float currency, engine::RectTransform* fromUi, glm::vec3 toWorld,
                                    UiCollectDataPtr collectData, Callback onEnd, Callback onEach,
                                    const std::string& overrideSprite, engine::Camera* fromCamera) {
    PlayToWorld(CountFor(currency, collectData), fromUi, toWorld, collectData, std::move(onEnd),
                std::move(onEach), overrideSprite, fromCamera);
}

void UiCollectFeedback::PlayFromTransform(int amount, engine::Object* fromTransform,
                                          engine::RectTransform* toUi, UiCollectDataPtr collectData,
                                          Callback onEnd, Callback onEach, const std::string& overrideSprite,
                                          engine::Camera* fromCamera) {
    // Here the starting end is followed: objects launched later leave from wherever the source has
    // moved to.
    Start(
        amount, std::move(collectData), std::move(onEnd), std::move(onEach), overrideSprite,
        [=](UiFeedback& layer) { return FollowedPoint(layer, fromTransform, fromCamera); },
        [toUi](UiFeedback&) { return UiPoint(toUi); });
}

void UiCollectFeedback::PlayFromTransform(float currency, engine::Object* fromTransform,
                                          engine::RectTransform* toUi, UiCollectDataPtr collectData,
                                          Callback onEnd, Callback onEach, const std::string& overrideSprite,
                                          engine::Camera* fromCamera) {
    PlayFromTransform(CountFor(currency, collectData), fromTransform, toUi, collectData, std::move(onEnd),
                      std::move(onEach), overrideSprite, fromCamera);
}

void UiCollectFeedback::PlayToTransform(int amount, engine::RectTransform* fromUi,
                                        engine::Object* toTransform, UiCollectDataPtr collectData,
                                        Callback onEnd, Callback onEach, const std::string& overrideSprite,
                                        engine::Camera* fromCamera) {
    // The target is followed, so objects already in flight steer towards its current place.
    Start(
        amount, std::move(collectData), std::move(onEnd), std::move(onEach), overrideSprite,
        [fromUi](UiFeedback&) { return UiPoint(fromUi); },
        [=](UiFeedback& layer) { return FollowedPoint(layer, toTransform, fromCamera); });
}

void UiCollectFeedback::PlayToTransform(float currency, engine::RectTransform* fromUi,
                                        engine::Object* toTransform, UiCollectDataPtr collectData,
                                        Callback onEnd, Callback onEach, const std::string& overrideSprite,
                                        engine::Camera* fromCamera) {
    PlayToTransform(CountFor(currency, collectData), fromUi, toTransform, collectData, std::move(onEnd),
                    std::move(onEach), overrideSprite, fromCamera);
}

void UiCollectFeedback::PlayBetweenTransforms(int amount, engine::Object* fromTransform,
                                              engine::Object* toTransform, UiCollectDataPtr collectData,
                                              Callback onEnd, Callback onEach,
                                              const std::string& overrideSprite, engine::Camera* fromCamera) {
    // Each end gets its own marker, and both use the same camera.
    Start(
        amount, std::move(collectData), std::move(onEnd), std::move(onEach), overrideSprite,
        [=](UiFeedback& layer) { return FollowedPoint(layer, fromTransform, fromCamera); },
        [=](UiFeedback& layer) { return FollowedPoint(layer, toTransform, fromCamera); });
}

void UiCollectFeedback::PlayBetweenTransforms(float currency, engine::Object* fromTransform,
                                              engine::Object* toTransform, UiCollectDataPtr collectData,
                                              Callback onEnd, Callback onEach,
                                              const std::string& overrideSprite, engine::Camera* fromCamera) {
    PlayBetweenTransforms(CountFor(currency, collectData), fromTransform, toTransform, collectData,
                          std::move(onEnd), std::move(onEach), overrideSprite, fromCamera);
}

void UiCollectFeedback::Prewarm(const UiCollectDataPtr& collectData) {
    UiFeedback* layer = UiFeedback::Instance();
    // The layer's default data is not used as a fallback here, so null data prewarms nothing.
    if (!layer || !collectData || collectData->_prewarmObjectsCount <= 0 || collectData->_prefab.empty())
        return;
    layer->Pool()->PrewarmPool(collectData->_prefab, collectData->_prewarmObjectsCount);
}

bool UiCollectFeedback::WasPrewarmed(const UiCollectDataPtr& collectData) const {
    UiFeedback* layer = UiFeedback::Instance();
    // Asks only whether a pool exists for the template, not how many objects it holds.
    return layer && collectData && layer->Pool()->PoolExists(collectData->_prefab);
}

}  // namespace BrannicTools::Menus::Animations
