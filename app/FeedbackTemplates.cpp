/*
 * Registers builders by name for the feedback layer, its camera and the pieces it shows, and
 * builds each as a small object tree. The layer refers to the pieces by template name, not by
 * pointer, so they have to be registered before it needs one. It is put together inactive and
 * switched on once its settings are in. The hand is driven by an animator whose clips address its
 * children by name, so HandController and Hand must agree on "Art" and "Ring".
 */
#include "app/FeedbackTemplates.h"

#include <memory>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/ui/AnimationClip.h"
#include "engine/ui/Animator.h"
#include "engine/ui/AnimatorController.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "menus/ScreenSpaceCamera.h"
#include "menus/feedback/UiCollectObject.h"
#include "menus/feedback/UiFeedback.h"
#include "menus/feedback/UiFeedbackObject.h"
#include "menus/feedback/UiTutorialHand.h"

namespace app {
namespace {

using BrannicTools::Menus::Animations::UiTutorialHand;
using engine::AnimatedProperty;
using engine::AnimationClip;
using engine::AnimationCurve;
using engine::Color;
using engine::UiBuilder;

constexpr Color kGold = Color::fromHex(0xffd24aff);

// Down to `low` and back over `seconds`: the press of a finger.
AnimationCurve Press(float low, float seconds) {
    // Full size at the start, low at 40% of the time, full size again at the end. For the tap,
    // with 0.86 over 0.35 seconds, the hand is smallest at 0.14 seconds, so it springs back more
    // slowly than it presses in.
    AnimationCurve curve;
    curve.addKey(0.f, 1.f);
    curve.addKey(seconds * 0.4f, low);
    curve.addKey(seconds, 1.f);
    return curve;
}

// Made on the first call and then shared by every hand, hence const: a change would reach them
// all.
std::shared_ptr<const engine::AnimatorController> HandController() {
    static const std::shared_ptr<const engine::AnimatorController> controller = [] {
        constexpr float kTapSeconds = 0.35f;
        constexpr float kPressed = 0.86f;
        auto idle = std::make_shared<AnimationClip>("Idle", true);
        // Idle sets the scale and the ring explicitly, so a hand that leaves Hold returns to full
        // size with no ring.
        idle->addCurve("Art", AnimatedProperty::LocalScale, AnimationCurve::constant(0.f, 1.f, 1.f));
        idle->addCurve("Ring", AnimatedProperty::Active, AnimationCurve::constant(0.f, 1.f, 0.f));
        // A tap: the hand presses in and springs back while a ring spreads from the fingertip.
        auto tap = std::make_shared<AnimationClip>(UiTutorialHand::TAP);
        tap->addCurve("Art", AnimatedProperty::LocalScale, Press(kPressed, kTapSeconds));
        tap->addCurve("Ring", AnimatedProperty::Active, AnimationCurve::constant(0.f, kTapSeconds, 1.f));
        // Scale and alpha run over the same stretch, 0.1 to 0.35 seconds: the ring grows from 0.3
        // to 1.3 of its 130 units, or 39 to 169, and has faded out when it is widest.
        tap->addCurve("Ring", AnimatedProperty::LocalScale,
                      AnimationCurve::linear(0.1f, 0.3f, kTapSeconds, 1.3f));
        tap->addCurve("Ring", AnimatedProperty::ColorA, AnimationCurve::linear(0.1f, 1.f, kTapSeconds, 0.f));
        // The same time as the last keys, so the clip ends together with its curves.
        tap->setLength(kTapSeconds);
        // A hold: pressed in, a still ring under the fingertip.
        auto hold = std::make_shared<AnimationClip>(UiTutorialHand::HOLD, true);
        hold->addCurve("Art", AnimatedProperty::LocalScale, AnimationCurve::constant(0.f, 1.f, kPressed));
        hold->addCurve("Ring", AnimatedProperty::Active, AnimationCurve::constant(0.f, 1.f, 1.f));
        hold->addCurve("Ring", AnimatedProperty::LocalScale, AnimationCurve::constant(0.f, 1.f, 0.8f));
        hold->addCurve("Ring", AnimatedProperty::ColorA, AnimationCurve::constant(0.f, 1.f, 0.8f));

        using Mode = engine::AnimatorController::Condition::Mode;
        auto built = std::make_shared<engine::AnimatorController>();
        built->addState("Idle", idle);
        built->addState(UiTutorialHand::TAP, tap);
        built->addState(UiTutorialHand::HOLD, hold);
        // Tap is a Trigger, for a single press. Hold is a Bool, because the pose lasts as long as
        // the flag: one transition tests that it is set, another that it is cleared.
        built->addParameter(UiTutorialHand::TAP, engine::AnimatorParameterType::Trigger);
        built->addParameter(UiTutorialHand::HOLD, engine::AnimatorParameterType::Bool);
        built->addTransition("", UiTutorialHand::TAP, {{Mode::If, UiTutorialHand::TAP, 0.f}});
        // After a tap the hand goes on to Hold if the flag is set, otherwise to Idle. The
        // transition to Hold is added first, since the one to Idle has no condition and would
        // match in both cases.
        built->addTransition(UiTutorialHand::TAP, UiTutorialHand::HOLD,
                             {{Mode::If, UiTutorialHand::HOLD, 0.f}}, true);
        built->addTransition(UiTutorialHand::TAP, "Idle", {}, true);
        // With the flag set, Idle leads to Hold without a tap in between.
        built->addTransition("Idle", UiTutorialHand::HOLD, {{Mode::If, UiTutorialHand::HOLD, 0.f}});
        built->addTransition(UiTutorialHand::HOLD, "Idle", {{Mode::IfNot, UiTutorialHand::HOLD, 0.f}});
        return built;
    }();
    return controller;
}

}  // namespace

void FeedbackTemplates::Register(engine::Engine& engine) {
    engine::Templates& templates = engine.templates();
    // A name that already has a builder keeps it. Calling Register again changes nothing, and a
    // template added earlier under one of these names wins.
    const auto add = [&](const char* name, engine::Templates::Builder build) {
        if (!templates.has(name)) templates.add(name, std::move(build));
    };
    add(LAYER, &FeedbackTemplates::Layer);
    add(CAMERA, &FeedbackTemplates::Camera);
    add(POINT, &FeedbackTemplates::Point);
    add(TEXT, &FeedbackTemplates::Text);
    add(IMAGE, &FeedbackTemplates::Image);
    add(SHARD, &FeedbackTemplates::Shard);
    add(HAND, &FeedbackTemplates::Hand);
}

engine::Object* FeedbackTemplates::Layer(engine::Object* parent) {
    engine::Canvas* canvas = UiBuilder::canvas(LAYER, kSortingOrder, parent);
    engine::Object* root = &canvas->object();
    // Authored settings are read when the layer wakes.
    root->setActive(false);
    auto* layer = root->addComponent<BrannicTools::Menus::Animations::UiFeedback>();
    layer->_pointPlaceholder = POINT;
    layer->_tutorialHandPrefab = HAND;
    layer->_handTargetRect = UiBuilder::rect("HandTarget", root, {}, {0.f, 0.f});

    auto text = std::make_shared<BrannicTools::Menus::Animations::UiFeedbackData>();
    text->Prefab = TEXT;
    text->Velocity = {0.f, 160.f};
    text->FadeOutDuration = 0.4f;
    text->MaxFollowSpeed = 600.f;
    text->FollowInScreen = true;
    layer->_defaultTextFeedback = text;
    // A copy of the text's settings, so images drift and fade as texts do. It has to be taken
    // after the last text setting, and later changes to one do not reach the other.
    auto image = std::make_shared<BrannicTools::Menus::Animations::UiFeedbackData>(*text);
    image->Prefab = IMAGE;
    layer->_defaultImageFeedback = image;

    // Shards: a handful for a small win, a stream for a big one, bending gently on their way.
    auto collect = std::make_shared<BrannicTools::Menus::Animations::UiCollectData>();
    collect->_prefab = SHARD;
    // Equal to the upper end of _collectObjectsAmount below; keep the two in step.
    collect->_prewarmObjectsCount = 12;
    collect->_spawnDuration = 0.4f;
    collect->_currencyAmount = {20.f, 550.f};
    collect->_collectObjectsAmount = {4, 12};
    collect->_duration = 0.6f;
    collect->_moveCurve = AnimationCurve::easeInOut(0.f, 0.f, 1.f, 1.f);
    // Sideways the bounds are even, 0.18 either way; vertically they run from 0 to 0.12, so that
    // shift goes one way only.
    collect->_horizontalShiftBounds = {-0.18f, 0.18f};
    collect->_verticalShiftBounds = {0.f, 0.12f};
    layer->_defautCollectData = collect;

    root->setActive(true);
    return root;
}

engine::Object* FeedbackTemplates::Camera(engine::Object* parent) {
    engine::Object* object = engine::Object::create(CAMERA, parent);
    auto* camera = object->addComponent<engine::Camera>();
    // It draws the camera-rendered canvases only: no scene object, and no clearing over the game view.
    camera->setCullingMask(0u);
    camera->setClearFlags(engine::CameraClearFlags::DepthOnly);
    // Added switched off, so it renders nothing until other code enables it.
    camera->setEnabled(false);
    object->addComponent<BrannicTools::Menus::ScreenSpaceCamera>();
    return object;
}

engine::Object* FeedbackTemplates::Point(engine::Object* parent) {
    // No size and no graphic: it carries a position and has nothing to catch a touch.
    return &UiBuilder::rect(POINT, parent, {}, {0.f, 0.f})->object();
}

engine::Object* FeedbackTemplates::Text(engine::Object* parent) {
    engine::RectTransform* rect = UiBuilder::rect(TEXT, parent, {}, {520.f, 110.f});
    // Set on the root, so touches pass through the whole feedback to the menus behind it.
    rect->object().addComponent<engine::CanvasGroup>()->setBlocksRaycasts(false);
    engine::Text* label = UiBuilder::text("Label", &rect->object(), "", 80.f, kGold);
    label->setFontStyle(engine::FontStyle::Bold);
    label->setWordWrapping(false);
    label->setRaycastTarget(false);
    label->getComponent<engine::RectTransform>()->stretchToParent();
    // Goes on last, when the group and the label exist.
    rect->object().addComponent<BrannicTools::Menus::Animations::UiFeedbackObject>();
    return &rect->object();
}

engine::Object* FeedbackTemplates::Image(engine::Object* parent) {
    engine::RectTransform* rect = UiBuilder::rect(IMAGE, parent, {}, {120.f, 120.f});
    rect->object().addComponent<engine::CanvasGroup>()->setBlocksRaycasts(false);
    engine::Image* image =
        UiBuilder::image("Image", &rect->object(), Color::white(), {120.f, 120.f}, "art/ui/Star.svg");
    image->setPreserveAspect(true);
    image->setRaycastTarget(false);
    rect->object().addComponent<BrannicTools::Menus::Animations::UiFeedbackObject>();
    return &rect->object();
}

engine::Object* FeedbackTemplates::Shard(engine::Object* parent) {
    // Unlike the text and image feedback, the picture itself is the root, with no group around it,
    // so its raycasts are turned off directly.
    engine::Image* image = UiBuilder::image(SHARD, parent, Color::white(), {64.f, 64.f}, "art/fx/Shard.svg");
    image->setPreserveAspect(true);
    image->setRaycastTarget(false);
    image->object().addComponent<BrannicTools::Menus::Animations::UiCollectObject>();
    return &image->object();
}

engine::Object* FeedbackTemplates::Hand(engine::Object* parent) {
    // The rectangle's pivot is the fingertip, so the hand points exactly where it is placed.
    engine::RectTransform* rect = UiBuilder::rect(HAND, parent, {}, {200.f, 240.f});
    // In this rectangle of 200 by 240 units the fingertip lies 90 units from the left and 228 from
    // the bottom.
    rect->setPivot({0.45f, 0.95f});
    engine::Object* root = &rect->object();
    root->addComponent<engine::CanvasGroup>()->setBlocksRaycasts(false);
    engine::Image* ring =
        UiBuilder::image("Ring", root, Color::white(), {130.f, 130.f}, "art/ui/TapRing.svg");
    ring->setRaycastTarget(false);
    auto* ringRect = ring->getComponent<engine::RectTransform>();
    // The same point as the root's pivot, which keeps the ring at the fingertip.
    ringRect->setAnchors({0.45f, 0.95f}, {0.45f, 0.95f});
    ringRect->setAnchoredPosition({0.f, 0.f});
    // Hidden until a clip turns it on through its Active curve.
    ring->object().setActive(false);
    engine::Image* art =
        UiBuilder::image("Art", root, Color::white(), {200.f, 240.f}, "art/ui/TutorialHand.svg");
    art->setRaycastTarget(false);
    auto* artRect = art->getComponent<engine::RectTransform>();
    // Pressing scales the hand about its fingertip.
    artRect->setPivot({0.45f, 0.95f});
    // Size, pivot and anchors match the root's, so at position zero the art covers the root's
    // rectangle exactly.
    artRect->setAnchors({0.45f, 0.95f}, {0.45f, 0.95f});
    artRect->setAnchoredPosition({0.f, 0.f});

    auto* hand = root->addComponent<UiTutorialHand>();
    auto* animator = root->addComponent<engine::Animator>();
    // Keeps the hand moving while the game's time is slowed or stopped.
    animator->setUpdateMode(engine::Animator::UpdateMode::UnscaledTime);
    animator->setController(HandController());
    hand->_animator = animator;
    return root;
}

}  // namespace app
