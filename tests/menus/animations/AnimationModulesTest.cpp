/*
 * Checks what each animation module does to an element at a given ratio, without running time.
 * Tests set up the panel, make an instance, which records the element's starting values, and then
 * pose it directly at chosen ratios, including ones below 0 and above 1, before restoring it.
 * Modules differ in how they treat such ratios: movement and scale overshoot, while colour and
 * alpha are clamped. The last tests read assets from JSON and from the game's own data.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <memory>

#include "AnimationTestScene.h"
#include "engine/core/Transform.h"
#include "engine/io/JsonReader.h"
#include "engine/io/Resources.h"
#include "engine/ui/Text.h"
#include "menus/animations/AnimationBounceModule.h"
#include "menus/animations/AnimationColorModule.h"
#include "menus/animations/AnimationFadeModule.h"
#include "menus/animations/AnimationInstance.h"
#include "menus/animations/AnimationService.h"
#include "menus/animations/AnimationSettingsReader.h"
#include "menus/animations/AnimationSpinModule.h"
#include "menus/animations/AnimationSwerveModule.h"
#include "menus/animations/AnimationTextAppearModule.h"
#include "menus/animations/AnimationTranslateModule.h"

using namespace BrannicTools::Menus::Animations;

namespace {

// Modules posed by hand: an instance of a one-module asset on the panel, and its pose at chosen ratios.
class AnimationModulesTest : public menus_test::AnimationTestScene {
  protected:
    // Replaces the fixture's settings with a new one-module asset. The panel must have its
    // starting values before this call, because modules work from what the instance recorded.
    std::shared_ptr<AnimationInstance> instanceOf(std::shared_ptr<const AnimationModule> module,
                                                  engine::RectTransform* target = nullptr) {
        settings = asset(1.f, PlayBack::PlayOnce, {std::move(module)});
        return settings->InstanceFromSettings(AnimationService::Instance(), target ? target : rt);
    }
    // Goes through the most recent settings, so an instance has to be posed and restored before
    // instanceOf is called again; after that, settings belongs to another module.
    void pose(AnimationInstance& instance, float ratio) { settings->UpdateCallback(instance, ratio); }

    std::shared_ptr<Settings> settings;
};

}  // namespace

TEST_F(AnimationModulesTest, ScaleAndBounceFollowTheRatioUnclamped) {
    rt->transform().setLocalScale(glm::vec3(2.f));
    auto shrink = std::make_shared<AnimationScaleModule>();  // defaults: from 1 to the element's own scale
    auto instance = instanceOf(shrink);
    pose(*instance, 0.f);
    EXPECT_EQ(rt->transform().localScale(), glm::vec3(1.f));
    // From 1 to the element's own 2 at ratio 1.3 gives 1 + 1 * 1.3 = 2.3.
    pose(*instance, 1.3f);
    EXPECT_EQ(rt->transform().localScale(), glm::vec3(2.3f)) << "overshoots with the curve";
    settings->RestoreToInitialState(*instance);
    EXPECT_EQ(rt->transform().localScale(), glm::vec3(2.f));

    rt->transform().setLocalScale(glm::vec3(1.f));
    // At ratio 1 the default bounce adds a tenth. The squash directions take the same tenth off
    // the other axis, and z changes only in the uniform case.
    const std::vector<std::pair<AnimationBounceModule::Direction, glm::vec3>> bounces = {
        {AnimationBounceModule::Direction::Uniform, {1.1f, 1.1f, 1.1f}},
        {AnimationBounceModule::Direction::Horizontal, {1.1f, 1.f, 1.f}},
        {AnimationBounceModule::Direction::Vertical, {1.f, 1.1f, 1.f}},
        {AnimationBounceModule::Direction::SquashHorizontal, {1.1f, 0.9f, 1.f}},
        {AnimationBounceModule::Direction::SquashVertical, {0.9f, 1.1f, 1.f}}};
    for (const auto& [direction, expected] : bounces) {
        auto bounce = std::make_shared<AnimationBounceModule>();
        bounce->direction = direction;
        auto b = instanceOf(bounce);
        pose(*b, 1.f);
        const glm::vec3 s = rt->transform().localScale();
        EXPECT_NEAR(s.x, expected.x, 1e-6f);
        EXPECT_NEAR(s.y, expected.y, 1e-6f);
        EXPECT_NEAR(s.z, expected.z, 1e-6f);
        // Puts the scale back so that the next instance records 1 and not the bounced scale.
        rt->transform().setLocalScale(glm::vec3(1.f));
    }
}

TEST_F(AnimationModulesTest, ColourAndAlphaClampTheRatio) {
    image->setColor({0.2f, 0.4f, 0.6f, 0.8f});
    auto colour = std::make_shared<AnimationColorModule>();  // from black to the graphic's own colour
    auto c = instanceOf(colour);
    pose(*c, 0.5f);
    // Half way from black to a green of 0.4 is 0.2.
    EXPECT_NEAR(image->color().g, 0.2f, 1e-6f);
    pose(*c, 1.5f);
    EXPECT_EQ(image->color(), (engine::Color{0.2f, 0.4f, 0.6f, 0.8f}));
    // The asset shares this module object, so switching its mode changes the next pose of an
    // instance that already exists.
    colour->_mode = AnimationColorModule::ColorMode::Gradient;
    colour->_gradient.colorKeys = {{0.f, engine::Color::red()}, {1.f, engine::Color::blue()}};
    pose(*c, 0.25f);
    // A quarter of the way from red to blue keeps 0.75 of the red and takes 0.25 of the blue.
    // Without alpha keys the gradient is opaque.
    EXPECT_EQ(image->color(), (engine::Color{0.75f, 0.f, 0.25f, 1.f}));
    settings->RestoreToInitialState(*c);
    EXPECT_EQ(image->color(), (engine::Color{0.2f, 0.4f, 0.6f, 0.8f}));

    group->setAlpha(0.5f);
    auto fadeOut = std::make_shared<AnimationFadeModule>();
    // Fades from the group's own 0.5 down to the default end of 0, so the middle is 0.25.
    // Unclamped, ratio -1 would give an alpha of 1.
    fadeOut->_useInitialAlphaAsFrom = true;
    fadeOut->_useInitialAlphaAsTo = false;
    auto f = instanceOf(fadeOut);
    pose(*f, 0.5f);
    EXPECT_FLOAT_EQ(group->alpha(), 0.25f);
    pose(*f, -1.f);
    EXPECT_FLOAT_EQ(group->alpha(), 0.5f) << "never above the start";
    settings->RestoreToInitialState(*f);
    EXPECT_FLOAT_EQ(group->alpha(), 0.5f);

    auto fadeGraphic = std::make_shared<AnimationFadeModule>();
    fadeGraphic->_type = AnimationFadeModule::FadeTarget::Graphic;
    fadeGraphic->_useInitialAlphaAsTo = false;
    // The start is left at its default of 0, not at the image's own alpha of 0.8, so half way to 1
    // is 0.5.
    fadeGraphic->_to = 1.f;
    auto g = instanceOf(fadeGraphic);
    pose(*g, 0.5f);
    EXPECT_EQ(image->color(), (engine::Color{0.2f, 0.4f, 0.6f, 0.5f})) << "only the alpha changes";
}

TEST_F(AnimationModulesTest, TheFirstModuleToStoreAValueKeepsIt) {
    AnimationInitialState state;
    EXPECT_TRUE(state.TryAddValue("initialAlpha", 0.5f));
    EXPECT_FALSE(state.TryAddValue("initialAlpha", 0.8f));
    float alpha = 0.f;
    EXPECT_TRUE(state.TryGetValue("initialAlpha", alpha));
    EXPECT_FLOAT_EQ(alpha, 0.5f);
    int wrongType = 7;
    EXPECT_FALSE(state.TryGetValue("initialAlpha", wrongType));
    // A failed read does not leave the output alone: asking for the wrong type resets the 7 to 0.
    EXPECT_EQ(wrongType, 0);
    EXPECT_FALSE(state.TryGetValue("missing", alpha));

    // Two fades on one panel: the alpha group's alpha was stored first and is the one restored.
    group->setAlpha(0.3f);
    image->setColor(engine::Color::white().withAlpha(0.9f));
    auto first = std::make_shared<AnimationFadeModule>();
    auto second = std::make_shared<AnimationFadeModule>();
    second->_type = AnimationFadeModule::FadeTarget::Graphic;
    // Both fades record their alpha under the same key, so the order of modules in the asset
    // decides which value is kept.
    settings = asset(1.f, PlayBack::PlayOnce, {first, second});
    auto instance = settings->InstanceFromSettings(AnimationService::Instance(), rt);
    float stored = 0.f;
    instance->InitialState().TryGetValue("initialAlpha", stored);
    EXPECT_FLOAT_EQ(stored, 0.3f);
}

TEST_F(AnimationModulesTest, SpinTurnsAboutItsAxisAndSwerveDrawsAFigureEight) {
    auto spin = std::make_shared<AnimationSpinModule>();
    spin->_to = 90.f;
    auto s = instanceOf(spin);
    pose(*s, 0.5f);
    EXPECT_NEAR(engine::Transform::toEuler(rt->transform().localRotation()).z, 45.f, 1e-3f);
    // The axis is read at each pose, so the same instance now turns about X, and restoring must
    // still undo the whole rotation.
    spin->_axis = AnimationSpinModule::RotationAxis::X;
    pose(*s, 1.f);
    EXPECT_NEAR(engine::Transform::toEuler(rt->transform().localRotation()).x, 90.f, 1e-2f);
    settings->RestoreToInitialState(*s);
    EXPECT_NEAR(glm::angle(rt->transform().localRotation()), 0.f, 1e-4f);

    // From the element's own angle (wrapped into [0, 360)).
    rt->transform().setLocalEulerAngles({0.f, 0.f, -30.f});
    auto fromOwn = std::make_shared<AnimationSpinModule>();
    fromOwn->_useInitialSpinAsFrom = true;
    fromOwn->_to = 360.f;
    auto o = instanceOf(fromOwn);
    pose(*o, 0.f);
    // With the angle wrapped, the way from 330 to 360 is a turn of 30 degrees; starting at -30 it
    // would be 390.
    EXPECT_NEAR(engine::Transform::toEuler(rt->transform().localRotation()).z, 330.f, 1e-3f);

    rt->setAnchoredPosition({10.f, 20.f});
    auto swerve = std::make_shared<AnimationSwerveModule>();
    auto w = instanceOf(swerve);
    pose(*w, 0.125f);
    // By default the path is centred on zero, so the element's own x of 10 plays no part: an
    // eighth of the cycle gives 100 * cos(45 degrees), about 70.7.
    EXPECT_NEAR(rt->anchoredPosition().x, 100.f * std::cos(3.14159265f / 4.f), 1e-3f);
    EXPECT_NEAR(rt->anchoredPosition().y, 50.f, 1e-3f) << "two vertical cycles per horizontal one";
    swerve->_fromInitialPosition = true;
    // A quarter of the way through, both swings pass through zero, so the result is exactly the
    // initial position that the flag now adds.
    pose(*w, 0.25f);
    EXPECT_NEAR(rt->anchoredPosition().x, 10.f, 1e-3f);
    EXPECT_NEAR(rt->anchoredPosition().y, 20.f, 1e-3f);
    settings->RestoreToInitialState(*w);
    EXPECT_EQ(rt->anchoredPosition(), glm::vec2(10.f, 20.f));
}

// The distance is twice the size along the direction of travel: 2 * 200 = 400 for Bottom and 2 *
// 150 = 300 for Left. The other coordinate stays put. Coming in ends at the rest position at ratio
// 1, going out starts from it.
TEST_F(AnimationModulesTest, TranslateComesInFromTwiceItsSizeOrGoesOutBySetDistances) {
    rt->setSizeDelta({150.f, 200.f});
    rt->setAnchoredPosition({5.f, 0.f});
    auto in = std::make_shared<AnimationTranslateModule>();
    in->_direction = AnimationTranslateModule::Direction::Bottom;
    auto i = instanceOf(in);
    pose(*i, 0.f);
    EXPECT_EQ(rt->anchoredPosition(), glm::vec2(5.f, -400.f)) << "400 units below its rest";
    pose(*i, 1.f);
    EXPECT_EQ(rt->anchoredPosition(), glm::vec2(5.f, 0.f));
    pose(*i, 1.1f);
    EXPECT_NEAR(rt->anchoredPosition().y, 40.f, 1e-3f) << "overshoots";

    // Undoes the overshoot, so that the second instance records the same rest position as the
    // first.
    rt->setAnchoredPosition({5.f, 0.f});
    auto out = std::make_shared<AnimationTranslateModule>();
    out->_direction = AnimationTranslateModule::Direction::Left;
    out->_type = Settings::AnimationDirection::Out;
    auto o = instanceOf(out);
    pose(*o, 1.f);
    EXPECT_NEAR(rt->anchoredPosition().x, 5.f - 300.f, 1e-3f);
    out->_absolute = true;
    out->_offset = 50.f;
    // An absolute offset replaces the size-based distance: 5 - 50 = -45.
    pose(*o, 1.f);
    EXPECT_NEAR(rt->anchoredPosition().x, -45.f, 1e-3f);
    settings->RestoreToInitialState(*o);
    EXPECT_EQ(rt->anchoredPosition(), glm::vec2(5.f, 0.f));
}

TEST_F(AnimationModulesTest, TextRevealShowsCharactersRoundedUpAndRestoresTheLimit) {
    engine::Text* text = engine::UiBuilder::text("Label", &canvas->object(), "<b>Hello</b> bob", 30.f);
    // Markup tags do not count as characters: five letters, a space and three letters make nine.
    ASSERT_EQ(text->characterCount(), 9);
    text->setText("abcdefghij");
    auto reveal = std::make_shared<AnimationTextAppearModule>();
    auto r = instanceOf(reveal, text->rectTransform());
    // A quarter of ten characters is 2.5, shown as 3. Reversed, the remaining three quarters are
    // 7.5, shown as 8.
    pose(*r, 0.25f);
    EXPECT_EQ(text->maxVisibleCharacters(), 3);
    reveal->_reversed = true;
    pose(*r, 0.25f);
    EXPECT_EQ(text->maxVisibleCharacters(), 8);
    settings->RestoreToInitialState(*r);
    // INT_MAX is the limit the text had before, which means that no character is held back.
    EXPECT_EQ(text->maxVisibleCharacters(), INT_MAX);
}

// The bare rectangle has no graphic, alpha group or text. Nothing can be compared, so the test
// passes if making, posing and restoring each instance runs through.
TEST_F(AnimationModulesTest, ModulesWithoutTheirTargetDoNothing) {
    engine::RectTransform* bare = engine::UiBuilder::rect("Bare", &canvas->object());
    // The list needs one common element type, hence the explicit conversion of each module to the
    // base pointer.
    for (std::shared_ptr<const AnimationModule> module :
         {std::shared_ptr<const AnimationModule>(std::make_shared<AnimationColorModule>()),
          std::shared_ptr<const AnimationModule>(std::make_shared<AnimationFadeModule>()),
          std::shared_ptr<const AnimationModule>(std::make_shared<AnimationTextAppearModule>())}) {
        auto instance = instanceOf(module, bare);
        pose(*instance, 0.5f);
        settings->RestoreToInitialState(*instance);
    }
    SUCCEED();
}

TEST_F(AnimationModulesTest, AssetsAreReadFromJsonWithTheirModules) {
    engine::JsonReader json("test");
    // Enum values are given as numbers: play back type 2 is PingPong and bounce direction 3 is
    // SquashHorizontal.
    ASSERT_TRUE(json.parse(R"({
        "_duration": 0.4, "_delay": 0.1, "_playBackType": 2, "_unscaledDeltaTime": false,
        "_curve": [{"time": 0, "value": 0}, {"time": 1, "value": 1}],
        "_modules": [
            {"type": "Bounce", "amount": 0.2, "direction": 3},
            {"type": "Color", "_mode": 1, "_gradient": {"colorKeys": [{"time": 0, "color": [1, 0, 0, 1]}],
                                                        "alphaKeys": [{"time": 1, "alpha": 0.5}]}},
            {"type": "Translate", "_direction": 1, "_type": 1, "_absolute": true, "_offset": 30}
        ]})"));
    auto root = json.root();
    auto loaded = AnimationSettingsReader::Read(root);
    ASSERT_TRUE(json.ok()) << json.errorText();
    EXPECT_FLOAT_EQ(loaded->Duration(), 0.4f);
    EXPECT_EQ(loaded->PlayBackType(), PlayBack::PingPong);
    ASSERT_EQ(loaded->_modules.size(), 3u);
    // The asset holds modules through their base class, so the cast both checks which type the
    // reader created and gives access to its fields.
    const auto* bounce = dynamic_cast<const AnimationBounceModule*>(loaded->_modules[0].get());
    ASSERT_NE(bounce, nullptr);
    EXPECT_EQ(bounce->direction, AnimationBounceModule::Direction::SquashHorizontal);
    const auto* colour = dynamic_cast<const AnimationColorModule*>(loaded->_modules[1].get());
    ASSERT_NE(colour, nullptr);
    // A single key holds for the whole gradient, so the middle has the colour of the key at 0 and
    // the alpha of the key at 1.
    EXPECT_EQ(colour->_gradient.Evaluate(0.5f), (engine::Color{1.f, 0.f, 0.f, 0.5f}));
    EXPECT_FLOAT_EQ(dynamic_cast<const AnimationTranslateModule*>(loaded->_modules[2].get())->_offset, 30.f);

    engine::JsonReader bad("bad");
    // The text is well-formed JSON, so parsing succeeds. The unknown module type and play back
    // number come to light only in Read, which reports through the reader's error state.
    ASSERT_TRUE(bad.parse(R"({"_modules": [{"type": "Wobble"}], "_playBackType": 9})"));
    auto badRoot = bad.root();
    AnimationSettingsReader::Read(badRoot);
    EXPECT_FALSE(bad.ok());
}

TEST_F(AnimationModulesTest, TheAuthoredAnimationsLoadFromTheGameData) {
    engine::Resources resources(engine::Resources::sourceAssetsDir());
    // Load finds its data through the Resources service, so one that points at the source assets
    // has to be provided first.
    engine.services().provide(&resources);
    for (const char* name : {"ButtonClick", "ButtonIdle", "PopIn", "SlideInBottom", "TextReveal"}) {
        auto loaded = Settings::Load(name);
        ASSERT_NE(loaded, nullptr) << name;
        EXPECT_FALSE(loaded->_modules.empty()) << name;
    }
    // An unknown name gives null, so callers have to check the result.
    EXPECT_EQ(Settings::Load("NoSuchAnimation"), nullptr);
    // The service holds a pointer to the local object above, so it is withdrawn before that object
    // goes out of scope.
    engine.services().provide<engine::Resources>(nullptr);
}
