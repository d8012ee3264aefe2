/*
 * Builds the home screen's object tree in code: a bottom bar with a home and a squad tab, the play
 * pill, the squad notification and the capsule gauge. Build creates the root inactive, lets the
 * helpers add their subtrees and hand back the pieces, links those to the screen's components and
 * only then wakes the root. The animation clips reach their targets by child name, so a name such
 * as "Icon", "Highlight", "Label" or "Pill" must stay the same in the builder and in the clip.
 */
#include "app/MainMenuTemplate.h"

#include <memory>
#include <string>

#include "app/ScreenStyle.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/ui/Animation.h"
#include "engine/ui/AnimationClip.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "menus/Body.h"
#include "menus/animations/AnimationPlayer.h"
#include "menus/animations/AnimationSettingsReader.h"
#include "menus/transitions/Transition.h"
#include "screens/CapsuleGauge.h"
#include "screens/HomeTabButton.h"
#include "screens/MainMenu.h"
#include "screens/TabGroup.h"

namespace app {
namespace {

using S = ScreenStyle;
using engine::AnimatedProperty;
using engine::AnimationClip;
using engine::AnimationCurve;

// Each name is used twice, once to create the clip and once as the string given to the component
// that plays it, so both sides share the constant.
constexpr const char* kSelectedClip = "TabSelected";
constexpr const char* kUnselectedClip = "TabUnselected";
constexpr const char* kOpenClip = "PlayOpen";
constexpr const char* kResetClip = "PlayReset";

constexpr float kSelectSeconds = 0.3f;
constexpr float kUnselectSeconds = 0.2f;
// BuildTab places the icon at the rest height and both tab clips travel between these two heights,
// so changing one here keeps the layout and the clips in agreement.
constexpr float kIconRestY = 22.f;
constexpr float kIconLiftY = 40.f;

constexpr engine::Color kBar = engine::Color::fromHex(0x1a1438f2);
constexpr engine::Color kBarEdge = engine::Color::fromHex(0x4a3c9aff);
constexpr engine::Color kHighlight = engine::Color::fromHex(0x3b2f82ff);
constexpr engine::Color kGreenLip = engine::Color::fromHex(0x1f8a48ff);

// A curve that overshoots a little before settling: things that pop in feel springy.
AnimationCurve Pop(float from, float to, float length) {
    // The peak lies 12% of the travel beyond the target and comes at 65% of the length. Pop(22,
    // 40, 0.3) leaves 22 at 168 units a second, peaks at 42.16 after 0.195 s and settles at 40.
    // The length divides the starting slope, so it must not be zero.
    const float over = to + (to - from) * 0.12f;
    return AnimationCurve({{0.f, from, 0.f, (over - from) * 2.5f / length},
                           {length * 0.65f, over, 0.f, 0.f},
                           {length, to, 0.f, 0.f}});
}

// The tab's selection clips: its highlight swells in behind it, the icon lifts and the label brightens.
void AddTabClips(engine::Animation& animation) {
    // The curves hold absolute values, not offsets. They start from the pose BuildTab leaves: icon
    // at kIconRestY, label at 0.55 alpha, highlight at zero alpha.
    auto selected = std::make_shared<AnimationClip>(kSelectedClip);
    selected->addCurve("Highlight", AnimatedProperty::LocalScale, Pop(0.6f, 1.f, kSelectSeconds));
    // The fade takes half the clip, 0.15 s, so the highlight is fully opaque before its scale
    // peaks at 0.195 s and the overshoot can be seen.
    selected->addCurve("Highlight", AnimatedProperty::ColorA,
                       AnimationCurve::linear(0.f, 0.f, kSelectSeconds * 0.5f, 1.f));
    selected->addCurve("Icon", AnimatedProperty::AnchoredPositionY,
                       Pop(kIconRestY, kIconLiftY, kSelectSeconds));
    selected->addCurve("Icon", AnimatedProperty::LocalScale, Pop(1.f, 1.12f, kSelectSeconds));
    selected->addCurve("Label", AnimatedProperty::ColorA,
                       AnimationCurve::linear(0.f, 0.55f, kSelectSeconds, 1.f));
    animation.addClip(selected);

    // The mirror of the selected clip: each curve starts at the value the other settles on and
    // ends where the other starts, so alternating the two leaves no jump. It eases without an
    // overshoot and is shorter, 0.2 s against 0.3 s.
    auto unselected = std::make_shared<AnimationClip>(kUnselectedClip);
    unselected->addCurve("Highlight", AnimatedProperty::LocalScale,
                         AnimationCurve::easeInOut(0.f, 1.f, kUnselectSeconds, 0.6f));
    unselected->addCurve("Highlight", AnimatedProperty::ColorA,
                         AnimationCurve::linear(0.f, 1.f, kUnselectSeconds, 0.f));
    unselected->addCurve("Icon", AnimatedProperty::AnchoredPositionY,
                         AnimationCurve::easeInOut(0.f, kIconLiftY, kUnselectSeconds, kIconRestY));
    unselected->addCurve("Icon", AnimatedProperty::LocalScale,
                         AnimationCurve::easeInOut(0.f, 1.12f, kUnselectSeconds, 1.f));
    unselected->addCurve("Label", AnimatedProperty::ColorA,
                         AnimationCurve::linear(0.f, 1.f, kUnselectSeconds, 0.55f));
    animation.addClip(unselected);
}

// The play button's clips: it springs up out of the home tab, or shrinks back into it.
void AddPlayClips(engine::Animation& animation) {
    auto open = std::make_shared<AnimationClip>(kOpenClip);
    // The pill is built inactive, so the clip has to hold it active for its whole length or the
    // scaling would not show.
    open->addCurve("Pill", AnimatedProperty::Active, AnimationCurve::constant(0.f, 0.35f, 1.f));
    open->addCurve("Pill", AnimatedProperty::LocalScale, Pop(0.f, 1.f, 0.35f));
    animation.addClip(open);

    auto reset = std::make_shared<AnimationClip>(kResetClip);
    reset->addCurve("Pill", AnimatedProperty::LocalScale, AnimationCurve::easeInOut(0.f, 1.f, 0.15f, 0.f));
    // Active reaches 0 with its last key at 0.15 s, just as the scale reaches 0. The pill ends
    // inactive and at zero scale, the state BuildPlayButton gives it.
    reset->addCurve("Pill", AnimatedProperty::Active,
                    AnimationCurve({{0.f, 1.f, 0.f, 0.f}, {0.15f, 0.f, 0.f, 0.f}}));
    animation.addClip(reset);
}

// What BuildTab returns beside the typed component: plain pointers into the tree it has just built
// under the bar.
struct Tab {
    engine::Object* object = nullptr;
    engine::Button* button = nullptr;
    engine::Animation* animation = nullptr;
};

// One tab: a transparent hit area over its share of the bar with a highlight, an icon and a label.
template <typename TabType>
Tab BuildTab(const std::string& name, engine::Object* bar, glm::vec2 anchorMin, glm::vec2 anchorMax,
             const std::string& icon, const std::string& label, TabType*& component) {
    // TabType is deduced from the pointer passed as component, which is how the home tab gets a
    // HomeTabButton and the squad tab a TabButton. A further type needs the same four fields that
    // are filled in at the end.
    Tab tab;
    engine::Image* hit = engine::UiBuilder::image(name, bar, engine::Color::clear(), {0.f, 0.f});
    engine::RectTransform* rect = hit->rectTransform();
    rect->setAnchors(anchorMin, anchorMax);
    // With a zero size delta the rect is exactly the span between its anchors, so the tabs follow
    // the canvas width: on a bar 1000 units wide the home tab takes 580 and the squad tab 420.
    rect->setSizeDelta({0.f, 0.f});
    tab.object = &hit->object();
    tab.button = tab.object->addComponent<engine::Button>();
    tab.button->setTargetGraphic(hit);

    engine::Image* highlight = S::Panel("Highlight", tab.object, {0.f, 0.f}, kHighlight, 44.f);
    highlight->rectTransform()->stretchToParent();
    highlight->rectTransform()->setOffsetMin({18.f, 22.f});
    highlight->rectTransform()->setOffsetMax({-18.f, -18.f});
    // Starts fully transparent, as after the unselected clip, so a tab that has not been selected
    // yet shows no highlight.
    highlight->setColor(kHighlight.withAlpha(0.f));

    engine::Image* iconImage = S::Icon("Icon", tab.object, icon, {112.f, 112.f});
    S::Pin(iconImage->object(), {0.5f, 0.5f}, {0.f, kIconRestY});
    iconImage->rectTransform()->setPivot({0.5f, 0.5f});
    // The 0.55 alpha is also the resting value in both tab clips; change all three together or the
    // label jumps when a clip starts.
    engine::Text* text = S::Label("Label", tab.object, label, 44.f, S::kSoft.withAlpha(0.55f));
    text->rectTransform()->setSizeDelta({360.f, 60.f});
    S::Pin(text->object(), {0.5f, 0.f}, {0.f, 34.f});
    text->rectTransform()->setPivot({0.5f, 0.f});

    tab.animation = tab.object->addComponent<engine::Animation>();
    AddTabClips(*tab.animation);
    component = tab.object->addComponent<TabType>();
    // These links are set after the component has been added, which works because Build keeps the
    // root inactive in the meantime.
    component->_button = tab.button;
    component->_tabAnimation = tab.animation;
    component->_selectedClip = kSelectedClip;
    component->_unselectedClip = kUnselectedClip;
    return tab;
}

// The green play pill that the selected home tab opens into, raised over the bar's edge.
engine::Animation* BuildPlayButton(engine::Object* homeTab) {
    engine::RectTransform* holder =
        engine::UiBuilder::rect("PlayButton", homeTab, {0.f, 62.f}, {440.f, 170.f});
    // The clips scale the pill; the idle breathing scales what is inside, so neither undoes the other.
    engine::Object* pill = &engine::UiBuilder::rect("Pill", &holder->object(), {}, {440.f, 170.f})->object();
    engine::Object* content = &engine::UiBuilder::stretched("Breathing", pill)->object();
    engine::Image* lip = S::Panel("Lip", content, {0.f, 0.f}, kGreenLip, 72.f);
    lip->rectTransform()->stretchToParent();
    // The lip spans the whole 440 by 170 pill, so it takes the touches for all of it. No button is
    // added here: the pill sits under the home tab's object, which has one.
    lip->setRaycastTarget(true);
    engine::Image* face = S::Panel("Face", content, {0.f, 0.f}, S::kGreen, 72.f);
    face->rectTransform()->stretchToParent();
    // Raising the face's bottom by 14 lets that much of the darker lip show as the button's
    // thickness. The face is then 156 high with its centre 7 above the pill's, which is why the
    // icon and the label sit at y 8.
    face->rectTransform()->setOffsetMin({0.f, 14.f});
    engine::Image* shine =
        S::Panel("Shine", &face->object(), {0.f, 0.f}, engine::Color(1.f, 1.f, 1.f, 0.22f), 40.f);
    // Anchored by fractions, so the shine follows the face's size: on 440 by 156 it covers about
    // 378 by 50, in the upper part.
    shine->rectTransform()->setAnchors({0.07f, 0.58f}, {0.93f, 0.9f});
    shine->rectTransform()->setSizeDelta({0.f, 0.f});
    engine::Image* icon = S::Icon("PlayIcon", content, "art/ui/IconPlay.svg", {86.f, 86.f});
    S::Pin(icon->object(), {0.5f, 0.5f}, {-108.f, 8.f});
    icon->rectTransform()->setPivot({0.5f, 0.5f});
    engine::Text* label = S::Label("PlayLabel", content, "PLAY", 76.f);
    label->rectTransform()->setSizeDelta({240.f, 110.f});
    S::Pin(label->object(), {0.5f, 0.5f}, {46.f, 8.f});
    label->rectTransform()->setPivot({0.5f, 0.5f});
    auto* idle = content->addComponent<BrannicTools::Menus::Animations::AnimationPlayer>();
    idle->AnimationToPlay = BrannicTools::Menus::Animations::AnimationSettingsReader::Load("ButtonIdle");
    pill->setActive(false);
    pill->transform().setLocalScale(glm::vec3(0.f));

    // The animation sits on the holder, which stays active, and not on the pill, which its clips
    // switch off and on. "Pill" is looked up from here.
    auto* animation = holder->object().addComponent<engine::Animation>();
    AddPlayClips(*animation);
    return animation;
}

// A red dot with a white rim at the squad icon's shoulder, and the "New!" ribbon beside it.
void BuildBadge(engine::Object* tab, Game::UI::TabButton& button) {
    engine::Image* rim = S::Panel("NotificationBadge", tab, {70.f, 70.f}, engine::Color::white(), 35.f);
    S::Pin(rim->object(), {0.5f, 0.5f}, {62.f, 82.f});
    rim->rectTransform()->setPivot({0.5f, 0.5f});
    // The dot is 56 wide inside a rim of 70, which leaves a white ring of 7 all round. As a child
    // of the rim it beats along with it.
    engine::Image* dot = S::Panel("Dot", &rim->object(), {56.f, 56.f}, S::kRed, 28.f);
    S::Pin(dot->object(), {0.5f, 0.5f}, {0.f, 0.f});
    dot->rectTransform()->setPivot({0.5f, 0.5f});
    S::Label("Mark", &dot->object(), "!", 44.f)->rectTransform()->stretchToParent();
    auto* beat = rim->object().addComponent<BrannicTools::Menus::Animations::AnimationPlayer>();
    beat->AnimationToPlay = BrannicTools::Menus::Animations::AnimationSettingsReader::Load("ButtonIdle");
    rim->object().setActive(false);

    // The text box spans x -144 to 16 before its tilt and the badge 27 to 97, so the two stay
    // apart on either side of the icon's shoulder. It starts empty and hidden.
    engine::Text* text = S::Label("NotificationText", tab, "", 40.f, S::kGold);
    text->rectTransform()->setSizeDelta({160.f, 56.f});
    S::Pin(text->object(), {0.5f, 0.5f}, {-64.f, 104.f});
    text->rectTransform()->setPivot({0.5f, 0.5f});
    text->transform().setLocalEulerAngles({0.f, 0.f, 8.f});
    text->object().setActive(false);

    button._notificationBadge = &rim->object();
    button._notificationText = text;
}

// A small pill at the top left: the capsule, a bar of the capsule gauge and how many wins it holds.
engine::Object* BuildCapsuleChip(engine::Object* body) {
    engine::Image* pill = S::Panel("CapsuleGauge", body, {320.f, 104.f}, S::kPill, 52.f);
    S::Pin(pill->object(), {0.f, 1.f}, {36.f, -56.f});
    engine::Image* icon = S::Icon("Icon", &pill->object(), "art/ui/IconCapsule.svg", {96.f, 96.f});
    S::Pin(icon->object(), {0.f, 0.5f}, {6.f, 0.f});
    icon->rectTransform()->setPivot({0.5f, 0.5f});
    // With the pivot in the middle, x 54 puts the left edge of the 96 wide icon at 54 - 48 = 6
    // from the pill's end. The centred pivot also lets the bump clip swell the icon evenly.
    icon->rectTransform()->setAnchoredPosition({54.f, 0.f});
    engine::Image* track =
        S::Panel("Track", &pill->object(), {160.f, 30.f}, engine::Color::fromHex(0x0b0820ff), 15.f);
    // Clear of the pill's round end, on the right as the icon is on the left.
    S::Pin(track->object(), {1.f, 0.5f}, {-36.f, -20.f});
    engine::Image* fill = S::Panel("Fill", &track->object(), {0.f, 0.f}, S::kPink, 15.f);
    fill->rectTransform()->stretchToParent();
    // A filled image keeps the full size of the track and shows only a share of it from the left:
    // a third would be about 53 of the 160 units. The gauge gets the image through _fill.
    fill->setType(engine::Image::Type::Filled);
    fill->setFillMethod(engine::Image::FillMethod::Horizontal);
    fill->setFillOrigin(engine::Image::OriginHorizontal::Left);
    engine::Text* count = S::Label("Count", &pill->object(), "0/3", 40.f, S::kSoft);
    count->rectTransform()->setSizeDelta({160.f, 50.f});
    S::Pin(count->object(), {1.f, 0.5f}, {-36.f, 18.f});
    auto* gauge = pill->object().addComponent<Game::UI::CapsuleGauge>();
    gauge->_fill = fill;
    gauge->_countText = count;
    return &pill->object();
}

}  // namespace

engine::Object* MainMenuTemplate::Build(engine::Object* parent) {
    namespace UI = Game::UI;
    engine::Canvas* canvas = S::MenuCanvas(NAME, parent, kSortingOrder);
    engine::Object& root = canvas->object();
    // Links first, waking later: the screen and its tabs listen to what the template links.
    root.setActive(false);
    BrannicTools::Menus::Body* body = S::AddBody(root);
    engine::Object* bodyObject = &body->object();

    // The tab bar: a dark slab along the bottom whose rounded lower corners sink below the screen's edge.
    engine::RectTransform* tabs =
        engine::UiBuilder::rect("Tabs", bodyObject, {0.f, 0.f}, {0.f, kTabBarHeight});
    // Stretching the anchors over the full width changes what the size means: x is now added to
    // the parent's width, so 0 means exactly as wide. Size and position are therefore set again
    // after the anchors and pivot.
    tabs->setAnchors({0.f, 0.f}, {1.f, 0.f});
    tabs->setPivot({0.5f, 0.f});
    tabs->setSizeDelta({0.f, kTabBarHeight});
    tabs->setAnchoredPosition({0.f, 0.f});
    engine::Object* bar = &tabs->object();
    // One group serves both tabs. It is created before them so that each can be linked to it
    // below.
    auto* group = bar->addComponent<UI::TabGroup>();
    // Added before the slab, so it is drawn behind it and shows as a rim 6 units high on top. Both
    // reach 80 units below the bar, more than their corner radii of 56 and 52, which hides the
    // lower corners.
    engine::Image* edge = S::Panel("BarEdge", bar, {0.f, 0.f}, kBarEdge, 56.f);
    edge->rectTransform()->stretchToParent();
    edge->rectTransform()->setOffsetMin({-8.f, -80.f});
    edge->rectTransform()->setOffsetMax({8.f, 6.f});
    engine::Image* slab = S::Panel("BarBackground", bar, {0.f, 0.f}, kBar, 52.f);
    slab->rectTransform()->stretchToParent();
    slab->rectTransform()->setOffsetMin({-4.f, -80.f});
    slab->rectTransform()->setOffsetMax({4.f, 0.f});
    engine::Image* divider = S::Panel("Divider", bar, {6.f, 150.f}, kBarEdge, 3.f);
    // 0.58 is the fraction at which the home tab ends and the squad tab begins; all of these
    // anchors have to move together.
    S::Pin(divider->object(), {0.58f, 0.5f}, {0.f, 0.f});
    divider->rectTransform()->setPivot({0.5f, 0.5f});

    UI::HomeTabButton* home = nullptr;
    const Tab homeTab =
        BuildTab("HomeTab", bar, {0.f, 0.f}, {0.58f, 1.f}, "art/ui/IconHome.svg", "Home", home);
    UI::TabButton* squad = nullptr;
    const Tab squadTab =
        BuildTab("SquadTab", bar, {0.58f, 0.f}, {1.f, 1.f}, "art/ui/IconSquad.svg", "Squad", squad);
    home->_tabGroup = group;
    // The play button becomes a child of the finished home tab, added after the tab's icon and
    // label and so drawn over them. Only the home tab has these open and reset clips.
    home->_buttonAnimation = BuildPlayButton(homeTab.object);
    home->_openClip = kOpenClip;
    home->_resetClip = kResetClip;
    squad->_tabGroup = group;
    BuildBadge(squadTab.object, *squad);

    // How far the next capsule is, top left under the mission caption's height.
    engine::Object* gauge = BuildCapsuleChip(bodyObject);
    auto* bump = gauge->addComponent<engine::Animation>();
    auto bumpClip = std::make_shared<AnimationClip>("CapsuleBump");
    // The icon swells to 1.3 in 0.2 s and is back at 1 by 0.45 s. It ends at the scale it started
    // from, so repeated bumps do not add up.
    bumpClip->addCurve(
        "Icon", AnimatedProperty::LocalScale,
        AnimationCurve({{0.f, 1.f, 0.f, 0.f}, {0.2f, 1.3f, 0.f, 0.f}, {0.45f, 1.f, 0.f, 0.f}}));
    bump->addClip(bumpClip);

    auto* menu = root.addComponent<UI::MainMenu>();
    menu->basics.Body = body;
    menu->basics.TransitionIn = BrannicTools::Menus::Transitions::Transition::Load("HudDropIn");
    menu->basics.TransitionOut = BrannicTools::Menus::Transitions::Transition::Load("HudFadeOut");
    menu->_tabs = tabs;
    menu->_homeTabButton = home;
    menu->_squadTabButton = squad;
    menu->_capsuleAnimation = bump;
    // Must match the name the clip was created with above, as the menu is given only the animation
    // and this string.
    menu->_capsuleBumpClip = "CapsuleBump";
    // Has to stay the last step: components wake from here on, and a link set afterwards could
    // come too late for them.
    root.setActive(true);
    return &root;
}

void MainMenuTemplate::Register(engine::Engine& engine) {
    // Hands over the function and not a finished tree, since the parent to build under is known
    // only when the screen is created.
    engine.templates().add(NAME, &MainMenuTemplate::Build);
}

}  // namespace app
