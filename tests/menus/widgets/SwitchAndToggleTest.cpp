/*
 * Taps a switch and a toggle button through scripted touches and checks state, look and events
 * after each step. Both are wired while their button is inactive, so they wake with their
 * references set. A tap flips the state and raises Toggled, while SetIsOn and Press(false) change
 * the state without the event. The recorded list of values therefore shows which of the steps were
 * announced.
 */
#include <gtest/gtest.h>

#include <vector>

#include "TestLifetime.h"
#include "WidgetTestScene.h"
#include "menus/animations/AnimationPlayer.h"
#include "menus/animations/AnimationService.h"
#include "menus/animations/AnimationSettings.h"
#include "menus/widgets/MenuSwitchButton.h"
#include "menus/widgets/MenuToggleButton.h"

using namespace BrannicTools::Menus;
using BrannicTools::Menus::Utils::MenuSwitchButton;
using BrannicTools::Menus::Utils::MenuToggleButton;

namespace {
class SwitchAndToggleTest : public menus_test::WidgetTestScene {};
}  // namespace

TEST_F(SwitchAndToggleTest, ASwitchSlidesItsHandleAndASecondTapOnTheWayTurnsItBack) {
    engine::Button* button = inactiveButton("Switch");
    engine::RectTransform* handle = engine::UiBuilder::rect("Handle", &button->object(), {}, {80.f, 80.f});
    auto* toggle = button->object().addComponent<MenuSwitchButton>();
    toggle->_handleRectTransform = handle;
    // The first x is the off position and the second the on position, 100 units apart.
    toggle->_handlePositions = {-50.f, 50.f};
    toggle->_backgroundImage = button->object().getComponent<engine::Image>();
    std::vector<bool> toggled;
    toggle->Toggled.add(test::TestLifetime(), [&toggled](bool on) { toggled.push_back(on); });
    button->object().setActive(true);
    frame();
    EXPECT_EQ(handle->anchoredPosition(), glm::vec2(-50.f, 0.f)) << "placed for its state at start";
    EXPECT_EQ(toggle->_backgroundImage->color(), toggle->_offBackgroundColor);

    tap(centre);
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_EQ(toggle->_backgroundImage->color(), toggle->_onBackgroundColor) << "the colour changes at once";
    // The whole path of 100 units takes 0.2 seconds at this speed, so right after the tap the
    // handle must lie between its ends.
    const float x = handle->anchoredPosition().x;
    EXPECT_GT(x, -50.f);
    EXPECT_LT(x, 50.f) << "on its way at 500 units per second";
    tap(centre);
    EXPECT_FALSE(toggle->IsOn());
    // 500 / 64 is about 7.8 units, the travel of 1/64 second. A handle still heading for the on
    // side would pass this bound.
    EXPECT_LT(handle->anchoredPosition().x, x + 500.f / 64.f) << "turned back mid-way";
    // Half a second is more than the 0.2 seconds of the longest way back, so the handle has come
    // to rest.
    seconds(0.5f);
    EXPECT_EQ(handle->anchoredPosition(), glm::vec2(-50.f, 0.f));
    EXPECT_EQ(toggled, (std::vector<bool>{true, false}));

    toggle->SetIsOn(true);
    EXPECT_EQ(handle->anchoredPosition(), glm::vec2(50.f, 0.f)) << "setting the value moves it at once";
    // Press flips the state, here from on to off, and its argument tells whether Toggled is
    // raised. The size of 2 also covers the SetIsOn call above.
    toggle->Press(false);
    EXPECT_EQ(toggled.size(), 2u) << "no event when asked for none";
    EXPECT_FALSE(toggle->IsOn());
}

TEST_F(SwitchAndToggleTest, AToggleSwapsItsSpritesAndPlaysItsAnimation) {
    engine::Button* button = inactiveButton("Sound");
    auto* toggle = button->object().addComponent<MenuToggleButton>();
    toggle->_image = button->object().getComponent<engine::Image>();
    toggle->_spriteOn = "art/ui/SoundOn.svg";
    toggle->_spriteOff = "art/ui/SoundOff.svg";
    auto* animation = button->object().addComponent<Animations::AnimationPlayer>();
    // Without this, waking the button could start the animation, and the check that nothing is
    // animated before the tap would mean nothing.
    animation->SetPlayOnEnable(false);
    animation->AnimationToPlay = std::make_shared<Animations::AnimationSettings>();
    toggle->_toggleAnimation = animation;
    std::vector<bool> toggled;
    toggle->Toggled.add(test::TestLifetime(), [&toggled](bool on) { toggled.push_back(on); });
    button->object().setActive(true);
    frame();
    EXPECT_EQ(toggle->_image->sprite(), "art/ui/SoundOff.svg");
    EXPECT_FALSE(Animations::AnimationService::IsAnimated(button->rectTransform()));

    tap(centre);
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_EQ(toggle->_image->sprite(), "art/ui/SoundOn.svg");
    EXPECT_TRUE(Animations::AnimationService::IsAnimated(button->rectTransform()));
    // The button is 200 by 100 around the centre, so a release at y 900 is far outside it and the
    // press is dropped.
    down(centre);
    up(outside);
    EXPECT_TRUE(toggle->IsOn()) << "released outside: no tap";

    toggle->SetIsOn(false);
    EXPECT_EQ(toggle->_image->sprite(), "art/ui/SoundOff.svg");
    toggle->Press(false);
    EXPECT_TRUE(toggle->IsOn());
    // Only the one tap is listed: neither SetIsOn(false) nor Press(false) added an entry.
    EXPECT_EQ(toggled, (std::vector<bool>{true}));
    // The state is on at this point, so a tap that got through would show as off.
    toggle->SetIsInteractable(false);
    tap(centre);
    EXPECT_TRUE(toggle->IsOn());
}
