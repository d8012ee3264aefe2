/*
 * Builds a complete feedback scene in the fixture's constructor, so that a test only has to play
 * effects and step frames. Templates are registered as builder functions under names, and the
 * layer and its data refer to them by those names. The layer is configured while its root is
 * inactive, then activated, laid out and connected to the counters, and one frame runs before the
 * test body. Tests describe effects with the two data helpers and observe them through the
 * counters and the number of pooled objects still out.
 */
#pragma once
#include <memory>
#include <string>

#include "engine/render/Camera.h"
#include "engine/ui/Animator.h"
#include "engine/ui/AnimatorController.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menus/MenuTestScene.h"
#include "menus/feedback/UiCollectObject.h"
#include "menus/feedback/UiFeedback.h"
#include "menus/feedback/UiFeedbackObject.h"
#include "menus/feedback/UiTutorialHand.h"
#include "menus/widgets/UiPool.h"

namespace menus_test {

// A feedback layer in screen pixels (540 x 960 layer units), with a floating text, a flying coin, a point
// marker and a hand as its templates, an orthographic main camera looking at the origin (the world origin is
// the layer's centre), and counters of what the layer reports shown and gone.
class FeedbackTestScene : public MenuTestScene {
  protected:
    using UiFeedback = BrannicTools::Menus::Animations::UiFeedback;
    using UiFeedbackData = BrannicTools::Menus::Animations::UiFeedbackData;
    using UiCollectData = BrannicTools::Menus::Animations::UiCollectData;
    using UiTutorialHand = BrannicTools::Menus::Animations::UiTutorialHand;

    FeedbackTestScene() {
        engine::Object* cameraObject = engine.createObject("Main Camera");
        cameraObject->setTag(engine::Camera::MAIN_CAMERA_TAG);
        cameraObject->transform().setPosition({0.f, 0.f, -10.f});
        camera = cameraObject->addComponent<engine::Camera>();
        camera->setOrthographic(true);

        engine.templates().add("Floating", [](engine::Object* parent) {
            // The 100 x 40 size matters to the tests that keep a text on screen: half of it, 50
            // and 20, is the margin they expect.
            engine::RectTransform* rect = engine::UiBuilder::rect("Floating", parent, {}, {100.f, 40.f});
            rect->object().addComponent<engine::CanvasGroup>();
            // The text sits on a child while the rectangle, alpha group and feedback component sit
            // on the root, so a test holding the text has to go up to its parent.
            engine::UiBuilder::text("Label", &rect->object(), "", 30.f);
            rect->object().addComponent<BrannicTools::Menus::Animations::UiFeedbackObject>();
            return &rect->object();
        });
        engine.templates().add("Coin", [](engine::Object* parent) {
            engine::Image* image =
                engine::UiBuilder::image("Coin", parent, engine::Color::white(), {20.f, 20.f});
            image->object().addComponent<BrannicTools::Menus::Animations::UiCollectObject>();
            return &image->object();
        });
        engine.templates().add("Point", [](engine::Object* parent) {
            // Of no size, as a marker only stands for a position.
            return &engine::UiBuilder::rect("Point", parent, {}, {0.f, 0.f})->object();
        });
        // The builder reads handController when a hand is built, not when it is registered, so the
        // controller may be created further down. It must be set before the first hand is made.
        engine.templates().add("Hand", [this](engine::Object* parent) {
            engine::RectTransform* rect = engine::UiBuilder::rect("Hand", parent, {}, {80.f, 80.f});
            rect->object().addComponent<engine::CanvasGroup>();
            auto* hand = rect->object().addComponent<UiTutorialHand>();
            auto* animator = rect->object().addComponent<engine::Animator>();
            animator->setUpdateMode(engine::Animator::UpdateMode::UnscaledTime);
            animator->setController(handController);
            // Each hand built adds its own listener, tied to that hand's lifetime, and all of them
            // count into the same taps.
            animator->stateEntered.add(rect->object().lifetime(), [this](const std::string& state) {
                if (state == "Tap") ++taps;
            });
            hand->_animator = animator;
            return &rect->object();
        });
        // One controller is shared by every hand built from the template.
        handController = std::make_shared<engine::AnimatorController>();
        handController->addState("Idle", std::make_shared<engine::AnimationClip>("Idle", true));
        auto tapClip = std::make_shared<engine::AnimationClip>("Tap");
        tapClip->setLength(0.2f);
        handController->addState("Tap", tapClip);
        handController->addState("Hold", std::make_shared<engine::AnimationClip>("Hold", true));
        handController->addParameter(UiTutorialHand::TAP, engine::AnimatorParameterType::Trigger);
        handController->addParameter(UiTutorialHand::HOLD, engine::AnimatorParameterType::Bool);
        // The condition names its parameter by a literal, which has to match UiTutorialHand::TAP
        // for the trigger to lead into the state.
        handController->addTransition("", "Tap",
                                      {{engine::AnimatorController::Condition::Mode::If, "Tap", 0.f}});
        // Without conditions, Tap goes back to Idle by itself once its 0.2 s clip has played.
        handController->addTransition("Tap", "Idle", {}, true, 1.f);

        canvas = engine::UiBuilder::canvas("UiFeedback");
        auto* scaler = canvas->getComponent<engine::CanvasScaler>();
        scaler->setUiScaleMode(engine::CanvasScaler::ScaleMode::ConstantPixelSize);
        // At a factor of 1 a layer unit is a pixel, so expected positions can be worked out by
        // hand: viewport (0.5, 0.25) is (270, 240).
        scaler->setScaleFactor(1.f);
        engine::Object& root = canvas->object();
        // Kept inactive until the fields below are filled, so that whatever the layer does on
        // becoming active already finds its template names and default data.
        root.setActive(false);
        layer = root.addComponent<UiFeedback>();
        layer->_pointPlaceholder = "Point";
        layer->_tutorialHandPrefab = "Hand";
        layer->_handTargetRect = engine::UiBuilder::rect("HandTarget", &root, {}, {0.f, 0.f});
        auto text = std::make_shared<UiFeedbackData>();
        text->Prefab = "Floating";
        layer->_defaultTextFeedback = text;
        auto collect = std::make_shared<UiCollectData>();
        collect->_prefab = "Coin";
        layer->_defautCollectData = collect;
        root.setActive(true);
        // Sizes and positions must be settled before a test converts coordinates.
        canvas->updateLayout();
        layer->FeedbackAdded.add(root.lifetime(), [this] { ++added; });
        layer->FeedbackRemoved.add(root.lifetime(), [this] { ++removed; });
        frame();
    }

    // Floating text data with the given drift.
    static std::shared_ptr<UiFeedbackData> Drift(glm::vec2 velocity, float duration) {
        // Fields not set here keep their defaults, among them the follow speed limit of 100 that
        // the lagging drift test counts on.
        auto data = std::make_shared<UiFeedbackData>();
        data->Prefab = "Floating";
        data->Velocity = velocity;
        data->Duration = duration;
        return data;
    }

    // Collect data flying straight (no sideways or vertical bend).
    static std::shared_ptr<UiCollectData> Straight(float initialDelay, float spawn, float duration) {
        auto data = std::make_shared<UiCollectData>();
        data->_prefab = "Coin";
        data->_initialDelay = initialDelay;
        data->_spawnDuration = spawn;
        data->_duration = duration;
        // With both bounds at zero no bend is left. The whole effect lasts initialDelay + spawn +
        // duration, and its launches are spread evenly over spawn.
        data->_horizontalShiftBounds = data->_verticalShiftBounds = {0.f, 0.f};
        return data;
    }

    // Objects of a template handed out by the layer's pool and still out.
    int Alive(const std::string& prefab) {
        const auto* pool = layer->Pool()->Pool(prefab);
        // No pool for the template counts as nothing out, so a test may ask before any object was
        // taken.
        if (!pool) return 0;
        int alive = 0;
        // Null entries and inactive objects are passed over; an object that went back to the pool
        // is inactive.
        for (const auto& o : pool->Alive)
            if (o && o->activeSelf()) ++alive;
        return alive;
    }

    std::shared_ptr<engine::AnimatorController> handController;
    engine::Camera* camera = nullptr;
    engine::Canvas* canvas = nullptr;
    UiFeedback* layer = nullptr;
    // Raised by the layer's events; added equal to removed means that nothing is left showing.
    int added = 0;
    int removed = 0;
    int taps = 0;
};

}  // namespace menus_test
