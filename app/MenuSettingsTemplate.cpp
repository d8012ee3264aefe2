/*
 * Builds the settings banner's object tree in one pass and hands its parts, positions, heights and
 * animations to a MenuSettings component on the root. The layout is derived from a few size
 * constants, so the mask, the two banner heights and the closed position stay consistent when one
 * of them changes. Switch makes the round buttons, and Build places them by their distance from
 * the banner's top. The root is inactive while its parts are created and wired, and is activated
 * last. Register stores Build under NAME in the engine's templates.
 */
#include "app/MenuSettingsTemplate.h"

#include <string>

#include "app/ScreenStyle.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "menus/Body.h"
#include "menus/animations/AnimationPlayer.h"
#include "menus/animations/AnimationSettingsReader.h"
#include "menus/transitions/Transition.h"
#include "menus/widgets/MenuButton.h"
#include "menus/widgets/MenuToggleButton.h"
#include "screens/MenuSettings.h"

namespace app {
namespace {

using S = ScreenStyle;
using BrannicTools::Menus::Animations::AnimationSettingsReader;
using BrannicTools::Menus::Utils::MenuToggleButton;

// Half of this, 75, is where the mask begins below the top of Position; kBannerTop adds 18 to it,
// so the first switch starts 93 below the banner's top.
constexpr float kGearSize = 150.f;
// Must stay below kSlot: the difference, 146 - 124 = 22, is the gap between neighbouring switches.
constexpr float kSwitchSize = 124.f;
constexpr float kSlot = 146.f;  // one switch and the gap under it
constexpr float kBannerWidth = 150.f;
// The banner's top hides under the gear's lower half, so it seems to come out of it; the first switch sits
// this far below its top, clear of the gear.
constexpr float kBannerTop = kGearSize * 0.5f + 18.f;
constexpr float kSeparatorSlot = 34.f;
// Comes on top of the last slot's gap of 22, so the last switch ends 26 above the banner's lower
// end at both heights.
constexpr float kBannerPadding = 4.f;

constexpr engine::Color kGearFace = engine::Color::fromHex(0x3b2f82ff);
constexpr engine::Color kGearEdge = engine::Color::fromHex(0x6a5ad0ff);
constexpr engine::Color kSwitchFace = engine::Color::fromHex(0x2d2366ff);
constexpr engine::Color kBannerFill = engine::Color::fromHex(0x1a1438e8);

// A round button with an icon whose picture swaps between its on and off sprites.
MenuToggleButton* Switch(const std::string& name, engine::Object* parent, float y,
                         const std::string& spriteOn, const std::string& spriteOff) {
    engine::Image* face = engine::UiBuilder::image(name, parent, kSwitchFace, {kSwitchSize, kSwitchSize});
    // A radius of half the side turns the square into a circle.
    face->setCornerRadius(kSwitchSize * 0.5f);
    // Offsets count upwards, so y is negative for a switch below the banner's top.
    S::Pin(face->object(), {0.5f, 1.f}, {0.f, y});
    engine::Image* icon = S::Icon("Icon", &face->object(), spriteOn, {80.f, 80.f});
    S::Pin(icon->object(), {0.5f, 0.5f}, {0.f, 0.f});
    icon->rectTransform()->setPivot({0.5f, 0.5f});
    auto* button = face->object().addComponent<engine::Button>();
    button->setTargetGraphic(face);
    auto* feedback = face->object().addComponent<BrannicTools::Menus::Utils::MenuButton>();
    feedback->_clickAnimation = AnimationSettingsReader::Load("ButtonPress");
    feedback->_clickHaptic = BrannicTools::Core::Haptics::HapticsType::Selection;
    // The toggle gets the icon and not the face: swapping sprites leaves the round face, which is
    // the button's target graphic, as it is.
    auto* toggle = face->object().addComponent<MenuToggleButton>();
    toggle->_image = icon;
    toggle->_spriteOn = spriteOn;
    toggle->_spriteOff = spriteOff;
    return toggle;
}

}  // namespace

// The tree is root > body > Position, which holds BannerArea and the gear button OpenClose.
// BannerArea holds Banner, and Banner holds the backdrop, the switches and the separator. Moving
// Position therefore carries everything along, while moving Banner slides only its contents under
// the mask.
engine::Object* MenuSettingsTemplate::Build(engine::Object* parent) {
    namespace UI = Game::UI;
    engine::Canvas* canvas = S::MenuCanvas(NAME, parent, kSortingOrder);
    engine::Object& root = canvas->object();
    // Kept inactive until the end of Build, so the menu is not active with half of its fields set.
    // New parts and wiring belong before the matching setActive(true).
    root.setActive(false);
    BrannicTools::Menus::Body* body = S::AddBody(root);
    engine::Object* bodyObject = &body->object();

    // The corner the banner hangs from; each version moves it to its own height.
    engine::RectTransform* position = engine::UiBuilder::rect(
        "Position", bodyObject, {-34.f, UI::MenuSettings::kMainMenuY}, {kGearSize, kGearSize}, {1.f, 1.f});
    position->setPivot({1.f, 1.f});
    // With the pivot on the top edge, adding the gear's size puts the lower edge of Position at
    // kMainMenuY.
    position->setAnchoredPosition({-34.f, UI::MenuSettings::kMainMenuY + kGearSize});

    // Below the gear's centre the banner is masked, so while closed it is hidden behind the gear.
    const float heightMain = kBannerTop + 2.f * kSlot + kBannerPadding;
    // With the present sizes heightMain is 93 + 2 * 146 + 4 = 389, which ends under the haptics
    // switch, and heightPlay is 389 + 34 + 146 = 569, which makes room for the separator and the
    // home button.
    const float heightPlay = heightMain + kSeparatorSlot + kSlot;
    engine::RectTransform* area =
        engine::UiBuilder::rect("BannerArea", &position->object(), {0.f, -kGearSize * 0.5f},
                                {kBannerWidth + 24.f, heightPlay + 40.f}, {0.5f, 1.f});
    area->setPivot({0.5f, 1.f});
    // The mask is 174 wide and 609 high, larger than the 150 by 569 banner, so the rim's extra 4
    // on each side is not cut off when the banner is open.
    area->object().addComponent<engine::RectMask2D>();
    engine::RectTransform* banner =
        engine::UiBuilder::rect("Banner", &area->object(), {}, {kBannerWidth, heightPlay}, {0.5f, 1.f});
    banner->setPivot({0.5f, 1.f});
    engine::Image* backdrop =
        S::Panel("Backdrop", &banner->object(), {kBannerWidth, heightPlay}, kBannerFill, kBannerWidth * 0.5f);
    S::Pin(backdrop->object(), {0.5f, 1.f}, {0.f, 0.f});
    engine::Image* rim =
        S::Panel("Rim", &backdrop->object(), {0.f, 0.f}, kGearEdge.withAlpha(0.5f), kBannerWidth * 0.5f);
    // Stretched instead of sized, so the rim follows the backdrop at either banner height; the
    // offsets then push it out by 4 on each side.
    rim->rectTransform()->stretchToParent();
    rim->rectTransform()->setOffsetMin({-4.f, -4.f});
    rim->rectTransform()->setOffsetMax({4.f, 4.f});
    rim->transform().setAsFirstSibling();

    // Items hang from below the gear: sound, haptics, then (in play) a separator and the home button.
    const float firstY = -kBannerTop;
    MenuToggleButton* sound =
        Switch("SoundToggle", &banner->object(), firstY, "art/ui/IconSoundOn.svg", "art/ui/IconSoundOff.svg");
    MenuToggleButton* haptics = Switch("HapticsToggle", &banner->object(), firstY - kSlot,
                                       "art/ui/IconHapticsOn.svg", "art/ui/IconHapticsOff.svg");
    engine::Image* separator =
        S::Panel("Separator", &banner->object(), {86.f, 6.f}, S::kSoft.withAlpha(0.35f), 3.f);
    // The line's centre lands at -93 - 292 + 4 = -381, between the haptics switch, which ends at
    // -363, and the home button, which starts at -419.
    S::Pin(separator->object(), {0.5f, 1.f}, {0.f, firstY - 2.f * kSlot + 4.f});
    separator->rectTransform()->setPivot({0.5f, 0.5f});
    // Both sprites are the same, so the home button reuses the toggle's class without its picture
    // ever changing.
    MenuToggleButton* home = Switch("HomeButton", &banner->object(), firstY - 2.f * kSlot - kSeparatorSlot,
                                    "art/ui/IconHome.svg", "art/ui/IconHome.svg");

    // The gear, over the banner's top.
    engine::Image* gear =
        engine::UiBuilder::image("OpenClose", &position->object(), kGearEdge, {kGearSize, kGearSize});
    gear->setCornerRadius(kGearSize * 0.5f);
    S::Pin(gear->object(), {0.5f, 0.5f}, {0.f, 0.f});
    gear->rectTransform()->setPivot({0.5f, 0.5f});
    engine::Image* gearFace = S::Panel("Face", &gear->object(), {kGearSize - 14.f, kGearSize - 14.f},
                                       kGearFace, (kGearSize - 14.f) * 0.5f);
    // Raised by 3, the face leaves 4 of the edge colour showing above it and 10 below, instead of
    // an even 7 all round.
    S::Pin(gearFace->object(), {0.5f, 0.5f}, {0.f, 3.f});
    gearFace->rectTransform()->setPivot({0.5f, 0.5f});
    engine::Image* gearIcon = S::Icon("Gear", &gear->object(), "art/ui/IconGear.svg", {96.f, 96.f});
    S::Pin(gearIcon->object(), {0.5f, 0.5f}, {0.f, 3.f});
    gearIcon->rectTransform()->setPivot({0.5f, 0.5f});
    auto* gearButton = gear->object().addComponent<engine::Button>();
    gearButton->setTargetGraphic(gear);
    auto* openClose = gear->object().addComponent<BrannicTools::Menus::Utils::MenuButton>();
    openClose->_clickAnimation = AnimationSettingsReader::Load("ButtonPress");
    openClose->_clickHaptic = BrannicTools::Core::Haptics::HapticsType::Selection;

    auto* menu = root.addComponent<UI::MenuSettings>();
    menu->basics.Body = body;
    menu->basics.TransitionIn = BrannicTools::Menus::Transitions::Transition::Load("HudDropIn");
    menu->basics.TransitionOut = BrannicTools::Menus::Transitions::Transition::Load("HudFadeOut");
    menu->_positionTransform = position;
    menu->_openCloseButton = openClose;
    // Only the icon's transform is handed over, so the face with its uneven edge is not part of
    // what turns.
    menu->_openCloseTransform = gearIcon->rectTransform();
    menu->_openAnimation = AnimationSettingsReader::Load("SettingsOpen");
    menu->_closeAnimation = AnimationSettingsReader::Load("SettingsClose");
    menu->_bannerTransform = banner;
    // The pivot is at the top, so at 579 the 569 high banner ends 10 above the mask's upper edge,
    // and the rim, reaching 4 further, is hidden too. The shorter main menu backdrop hangs from
    // the same top and ends higher still.
    menu->_bannerClosedPosition = {0.f, heightPlay + 10.f};
    menu->_bannerOpenedPosition = {0.f, 0.f};
    menu->_soundToggle = sound;
    menu->_hapticToggle = haptics;
    menu->_homeButton = home;
    menu->_homeButtonSeparator = &separator->object();
    menu->_bannerBackground = backdrop->rectTransform();
    menu->_bannerHeightMainMenu = heightMain;
    menu->_bannerHeightGameplay = heightPlay;
    // Starts the banner closed before the root becomes active, so it does not show open first.
    banner->setAnchoredPosition(menu->_bannerClosedPosition);
    root.setActive(true);
    return &root;
}

void MenuSettingsTemplate::Register(engine::Engine& engine) {
    engine.templates().add(NAME, &MenuSettingsTemplate::Build);
}

}  // namespace app
