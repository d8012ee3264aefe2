/*
 * Presses and releases a pointer over a MenuButton and checks the clicks, haptics and animations
 * that follow. The fixture completes the button while it is inactive and then activates it, so the
 * enable step finds everything in place. Animations are looked up through AnimationService by the
 * button's rect, and the settings they were started from tell which one is playing. The last test
 * covers a separate component that reports the press without waiting for a release.
 */
#include <gtest/gtest.h>

#include "TestLifetime.h"
#include "WidgetTestScene.h"
#include "menus/InputDownOverGraphic.h"
#include "menus/animations/AnimationBounceModule.h"
#include "menus/animations/AnimationInstance.h"
#include "menus/animations/AnimationService.h"
#include "menus/animations/AnimationSettings.h"
#include "menus/widgets/MenuButton.h"

using namespace BrannicTools::Menus;
using namespace BrannicTools::Menus::Animations;
using BrannicTools::Menus::Utils::MenuButton;

namespace {

// Only the duration and the playback type matter to the tests. The bounce module gives the
// animation something to play.
std::shared_ptr<AnimationSettings> bounce(float duration, AnimationSettings::AnimationPlayBackType type) {
    auto s = std::make_shared<AnimationSettings>();
    s->_duration = duration;
    s->_playBackType = type;
    s->AddModule(std::make_shared<AnimationBounceModule>());
    return s;
}

class MenuButtonTest : public menus_test::WidgetTestScene {
  protected:
    MenuButtonTest() {
        engine::Button* button = inactiveButton();
        menuButton = button->object().addComponent<MenuButton>();
        menuButton->_clickAnimation = bounce(0.25f, AnimationSettings::AnimationPlayBackType::PlayOnce);
        // Added before activation and bound to the test's lifetime, because the callback captures
        // the fixture.
        menuButton->Clicked.add(test::TestLifetime(), [this] { ++clicks; });
        button->object().setActive(true);
        // Haptics are rate limited from the start of the run's clock.
        seconds(0.25f);
    }

    MenuButton* menuButton = nullptr;
    int clicks = 0;
};

}  // namespace

TEST_F(MenuButtonTest, AClickNeedsTheReleaseInsideTheButton) {
    down(centre);
    EXPECT_EQ(clicks, 0) << "nothing on the press";
    // Away from the pressed point but still on the button, so a click does not need press and
    // release at the same place.
    up(centre + glm::vec2(60.f, 20.f));
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(AnimationService::IsAnimated(menuButton->RectTransform())) << "the click animation plays";
    ASSERT_EQ(haptics.history().size(), 1u);
    EXPECT_EQ(haptics.history().back(), engine::HapticPreset::LightImpact);

    // Lets the 0.25 s click animation run out before the next press.
    seconds(0.5f);
    down(centre);
    up(outside);
    EXPECT_EQ(clicks, 1) << "released outside";
    down(outside);
    up(centre);
    EXPECT_EQ(clicks, 1) << "pressed outside";
}

TEST_F(MenuButtonTest, ANonInteractableButtonDoesNotClickAndNoneHapticPlaysNothing) {
    menuButton->SetIsInteractable(false);
    EXPECT_FALSE(menuButton->IsInteractable());
    tap(centre);
    EXPECT_EQ(clicks, 0);
    menuButton->SetIsInteractable(true);
    menuButton->_clickHaptic = BrannicTools::Core::Haptics::HapticsType::None;
    tap(centre);
    EXPECT_EQ(clicks, 1);
    // Covers both taps: the refused one and the one that clicked with its haptic set to None.
    EXPECT_TRUE(haptics.history().empty());
}

TEST_F(MenuButtonTest, TheEnableAnimationLeadsIntoTheIdleAnimationEachTimeItAppears) {
    // The enable animation starts on activation, so the button is switched off while its
    // animations are assigned.
    menuButton->object().setActive(false);
    menuButton->_enableAnimation = bounce(0.25f, AnimationSettings::AnimationPlayBackType::PlayOnce);
    menuButton->_activeAnimation = bounce(0.5f, AnimationSettings::AnimationPlayBackType::Loop);
    menuButton->object().setActive(true);
    engine::RectTransform* rect = menuButton->RectTransform();
    auto playing = AnimationService::CurrentAnimation(rect);
    ASSERT_NE(playing, nullptr);
    EXPECT_EQ(playing->Settings(), menuButton->_enableAnimation);
    // Exactly the length of the enable animation, so the looping one must already have taken over
    // when it ends.
    seconds(0.25f);
    playing = AnimationService::CurrentAnimation(rect);
    ASSERT_NE(playing, nullptr);
    EXPECT_EQ(playing->Settings(), menuButton->_activeAnimation);

    tap(centre);
    EXPECT_EQ(AnimationService::CurrentAnimation(rect)->Settings(), menuButton->_clickAnimation)
        << "the click replaces the idle animation";
}

TEST_F(MenuButtonTest, InputDownOverGraphicReportsThePressItself) {
    engine::Image* backdrop =
        engine::UiBuilder::image("Backdrop", &canvas->object(), engine::Color::black(), {100.f, 100.f});
    // Moves the 100 x 100 image 300 down, where the point (270, 180) hits it and a tap on the
    // button's centre does not.
    backdrop->rectTransform()->setAnchoredPosition({0.f, -300.f});
    auto* input = backdrop->object().addComponent<InputDownOverGraphic>();
    int downs = 0;
    input->Down.add(test::TestLifetime(), [&downs] { ++downs; });
    frame();
    down({270.f, 180.f});
    EXPECT_EQ(downs, 1);
    up({270.f, 180.f});
    EXPECT_EQ(downs, 1);
    tap(centre);
    EXPECT_EQ(downs, 1);
}
