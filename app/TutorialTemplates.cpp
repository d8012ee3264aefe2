#include "app/TutorialTemplates.h"

#include <array>
#include <glm/vec2.hpp>
#include <string>

#include "app/ScreenStyle.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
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
#include "screens/CapsuleUpgradeFTUEMenu.h"
#include "screens/SquadFTUEMenu.h"
#include "screens/TutorialPointer.h"

namespace app {
namespace {

using S = ScreenStyle;

constexpr glm::vec2 kBubbleSize{640.f, 104.f};
constexpr engine::Color kBubble = engine::Color::fromHex(0x1a1438f4);
// Where the controls are, as the home and squad screens lay them out (anchor, and position from it).
constexpr glm::vec2 kBottomLeft{0.f, 0.f};
constexpr glm::vec2 kBottomRight{1.f, 0.f};
constexpr glm::vec2 kTop{0.5f, 1.f};
constexpr float kHomeTabX = 0.29f;
constexpr float kSquadTabX = 0.79f;

enum class Arrow { Down, Up };

// Where a panel's bubble sits and where its arrow points.
struct Pointer {
    glm::vec2 bubbleAnchor;
    glm::vec2 bubblePosition;
    glm::vec2 arrowAnchor;
    glm::vec2 arrowPosition;
    Arrow arrow = Arrow::Down;
    // When the screen aims the arrow at a control, the bubble goes along with it.
    bool bubbleFollows = false;
};

struct Panel {
    engine::CanvasGroup* group = nullptr;
    Game::UI::TutorialPointer* pointer = nullptr;
};

// A full-screen panel that takes no touch: the bubble with its words and the arrow, bobbing, at its control.
Panel BuildPanel(engine::Object* body, const std::string& name, const std::string& text,
                 const Pointer& pointer) {
    engine::RectTransform* rect = engine::UiBuilder::stretched(name, body);
    engine::Object* panel = &rect->object();
    auto* group = panel->addComponent<engine::CanvasGroup>();
    group->setBlocksRaycasts(false);
    group->setInteractable(false);

    engine::Image* rim = S::Panel("BubbleRim", panel, kBubbleSize + glm::vec2(12.f), S::kGold, 48.f);
    S::Pin(rim->object(), pointer.bubbleAnchor, pointer.bubblePosition);
    engine::Image* bubble = S::Panel("Bubble", &rim->object(), kBubbleSize, kBubble, 42.f);
    S::Pin(bubble->object(), {0.5f, 0.5f}, {0.f, 0.f});
    bubble->rectTransform()->setPivot({0.5f, 0.5f});
    engine::Text* words = S::Label("Text", &bubble->object(), text, 44.f);
    words->rectTransform()->stretchToParent();
    words->rectTransform()->setOffsetMin({30.f, 10.f});
    words->rectTransform()->setOffsetMax({-30.f, -10.f});
    words->setWordWrapping(true);
    words->setAutoSize(true);
    words->setFontSizeRange(30.f, 44.f);

    const char* glyph = pointer.arrow == Arrow::Down ? "\u25bc" : "\u25b2";
    engine::Text* arrow = S::Label("Arrow", panel, glyph, 96.f, S::kGold);
    arrow->rectTransform()->setSizeDelta({120.f, 110.f});
    S::Pin(arrow->object(), pointer.arrowAnchor, pointer.arrowPosition);
    arrow->rectTransform()->setPivot({0.5f, pointer.arrow == Arrow::Down ? 0.f : 1.f});
    auto* bob = arrow->object().addComponent<BrannicTools::Menus::Animations::AnimationPlayer>();
    bob->AnimationToPlay = BrannicTools::Menus::Animations::AnimationSettingsReader::Load("ButtonIdle");
    auto* follow = panel->addComponent<Game::UI::TutorialPointer>();
    follow->_arrow = arrow->rectTransform();
    follow->_bubble = rim->rectTransform();
    follow->_pointsDown = pointer.arrow == Arrow::Down;
    follow->_bubbleFollows = pointer.bubbleFollows;

    group->setAlpha(0.f);
    panel->setActive(false);
    return {group, follow};
}

template <typename MenuType, std::size_t N>
void SetPanels(MenuType& menu, const std::array<Panel, N>& panels) {
    for (std::size_t k = 0; k < N; ++k) {
        menu._steps[k] = panels[k].group;
        menu._pointers[k] = panels[k].pointer;
    }
}

// The tutorial's screen: a canvas with a body that never takes a touch.
engine::Object* BuildRoot(const char* name, engine::Object* parent, BrannicTools::Menus::Body*& body) {
    engine::Canvas* canvas = S::MenuCanvas(name, parent, TutorialTemplates::kSortingOrder);
    engine::Object& root = canvas->object();
    root.setActive(false);
    body = S::AddBody(root);
    if (auto* group = body->object().getComponent<engine::CanvasGroup>()) {
        group->setBlocksRaycasts(false);
        group->setInteractable(false);
    }
    return &root;
}

template <typename MenuType>
void Finish(engine::Object& root, MenuType& menu, BrannicTools::Menus::Body* body) {
    menu.basics.Body = body;
    menu.basics.TransitionIn = BrannicTools::Menus::Transitions::Transition::Load("FadeIn");
    menu.basics.TransitionOut = BrannicTools::Menus::Transitions::Transition::Load("FadeOut");
    root.setActive(true);
}

// Just above the tab bar, over a tab; the bubble kept inside the screen on its side.
Pointer AtTab(float tabX, bool rightSide, float lift) {
    Pointer p;
    p.bubbleAnchor = rightSide ? kBottomRight : kBottomLeft;
    p.bubblePosition = {rightSide ? -24.f : 24.f, 250.f + 100.f + lift};
    p.arrowAnchor = {tabX, 0.f};
    p.arrowPosition = {0.f, 245.f + lift};
    return p;
}

}  // namespace

engine::Object* TutorialTemplates::BuildSquad(engine::Object* parent) {
    BrannicTools::Menus::Body* body = nullptr;
    engine::Object* root = BuildRoot(SQUAD, parent, body);
    engine::Object* b = &body->object();
    auto* menu = root->addComponent<Game::UI::SquadFTUEMenu>();

    // 1: the squad tab. 2: the new family's card (the squad screen aims the arrow), the words between the
    // squad and the cards. 3: the squad places, from
    // above them (the squad screen's own notice takes the band below them then). 4: the home tab. 5: the
    // play button raised over the home tab.
    Pointer toCards;
    toCards.bubbleAnchor = kTop;
    toCards.bubblePosition = {0.f, -656.f};
    toCards.arrowAnchor = kTop;
    toCards.arrowPosition = {400.f, -850.f};
    Pointer toPlaces;
    toPlaces.bubbleAnchor = kTop;
    toPlaces.bubblePosition = {-60.f, -176.f};
    toPlaces.arrowAnchor = kTop;
    toPlaces.arrowPosition = {-400.f, -390.f};
    Pointer toPlay = AtTab(kHomeTabX, false, 130.f);

    SetPanels(*menu, std::array<Panel, Game::UI::SquadFTUEMenu::kPanels>{
                         BuildPanel(b, "Step1", "New family! Open your squad", AtTab(kSquadTabX, true, 0.f)),
                         BuildPanel(b, "Step2", "Tap the new card to pick it", toCards),
                         BuildPanel(b, "Step3", "Now tap the place it should take", toPlaces),
                         BuildPanel(b, "Step4", "Squad ready! Back home", AtTab(kHomeTabX, false, 0.f)),
                         BuildPanel(b, "Step5", "Press play with your new squad", toPlay),
                     });
    Finish(*root, *menu, body);
    return root;
}

engine::Object* TutorialTemplates::BuildUpgrade(engine::Object* parent) {
    BrannicTools::Menus::Body* body = nullptr;
    engine::Object* root = BuildRoot(UPGRADE, parent, body);
    engine::Object* b = &body->object();
    auto* menu = root->addComponent<Game::UI::CapsuleUpgradeFTUEMenu>();

    // 1: the squad tab, above the squad tutorial's first bubble when both are up. 2: the upgrade button of
    // the family that can level up (the squad screen aims the arrow), the words just above the tab bar.
    Pointer toUpgrades;
    toUpgrades.bubbleAnchor = {0.5f, 0.f};
    toUpgrades.bubblePosition = {0.f, 262.f};
    toUpgrades.arrowAnchor = {0.5f, 0.f};
    // The bubble right under the arrow, both under the upgrade button once the squad screen aims them.
    toUpgrades.arrowPosition = {0.f, 262.f + kBubbleSize.y + 12.f + 110.f};
    toUpgrades.arrow = Arrow::Up;
    toUpgrades.bubbleFollows = true;
    SetPanels(*menu,
              std::array<Panel, Game::UI::CapsuleUpgradeFTUEMenu::kPanels>{
                  BuildPanel(b, "Step1", "Level up a family in your squad", AtTab(kSquadTabX, true, 200.f)),
                  BuildPanel(b, "Step2", "Press Upgrade to level it up", toUpgrades),
              });
    Finish(*root, *menu, body);
    return root;
}

void TutorialTemplates::Register(engine::Engine& engine) {
    engine.templates().add(SQUAD, &TutorialTemplates::BuildSquad);
    engine.templates().add(UPGRADE, &TutorialTemplates::BuildUpgrade);
}

}  // namespace app
