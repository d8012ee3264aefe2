/*
 * Builds the capsule screen as a tree of UI objects under one canvas that is drawn through a
 * camera. While it creates the pieces, Build collects pointers to them in a Links record, then
 * moves that record into the CapsuleMenu component on the root. The titles start empty, the tap
 * prompt and badge transparent, and the summary inactive, so showing them is left to the
 * component. Register stores Build under NAME in the engine's template registry and has to run
 * before the screen is requested by that name.
 */
#include "app/CapsuleMenuTemplate.h"

#include "app/FamilyXpProgressViewTemplate.h"
#include "app/ScreenStyle.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "menus/Body.h"
#include "menus/transitions/Transition.h"
#include "screens/CapsuleMenu.h"
#include "screens/FamilyXpProgressView.h"

namespace app {
namespace {

using S = ScreenStyle;
using BrannicTools::Menus::Transitions::Transition;

// As wide as the stands allow: they stand about 300 canvas units apart.
constexpr glm::vec2 kViewSize{276.f, 60.f};
constexpr glm::vec2 kButtonSize{560.f, 150.f};

// The capsule and reward titles are pinned to the same spot, so they overlap if both hold text at
// once. Long text shrinks from 110 down to 60 to fit the 860-unit box.
engine::Text* Title(const char* name, engine::Object* parent, engine::Color color) {
    engine::Text* title = S::Label(name, parent, "", 110.f, color);
    title->rectTransform()->setSizeDelta({860.f, 150.f});
    title->setAutoSize(true);
    title->setFontSizeRange(60.f, 110.f);
    S::Pin(title->object(), {0.5f, 1.f}, {0.f, -190.f});
    return title;
}

// Blocking raycasts is off because an object with zero alpha could otherwise still swallow touches
// meant for what lies beneath it.
engine::CanvasGroup* Faded(engine::Object& object) {
    auto* group = object.addComponent<engine::CanvasGroup>();
    group->setAlpha(0.f);
    group->setBlocksRaycasts(false);
    return group;
}

}  // namespace

engine::Object* CapsuleMenuTemplate::Build(engine::Object* parent) {
    engine::Canvas* canvas = S::MenuCanvas(NAME, parent, kSortingOrder);
    canvas->setRenderMode(engine::RenderMode::ScreenSpaceCamera);
    engine::Object& root = canvas->object();
    BrannicTools::Menus::Body* body = S::AddBody(root);
    engine::Object* content = &body->object();

    Game::UI::CapsuleMenu::Links links;
    links.capsuleText = Title("CapsuleText", content, S::kGold);
    links.rewardText = Title("RewardText", content, engine::Color::white());

    engine::Image* tap = S::Panel("TapMessage", content, {520.f, 110.f}, S::kPill, 55.f);
    S::Pin(tap->object(), {0.5f, 0.42f}, {0.f, 0.f});
    engine::Text* tapText = S::Label("TapText", &tap->object(), "TAP TO OPEN!", 60.f, engine::Color::white());
    tapText->rectTransform()->stretchToParent();
    links.tapMessage = Faded(tap->object());

    // One set per stand layout, in index order. At 276 wide on stands about 300 apart,
    // neighbouring bars keep roughly 24 units between them.
    for (int k = 0; k < 2; ++k)
        links.twoFamiliesXpProgressViews.emplace_back(
            FamilyXpProgressViewTemplate::Build(content, kViewSize));
    for (int k = 0; k < 3; ++k)
        links.threeFamiliesXpProgressViews.emplace_back(
            FamilyXpProgressViewTemplate::Build(content, kViewSize));

    engine::Image* badge = S::Panel("NewBadge", content, {170.f, 76.f}, S::kRed, 38.f);
    engine::Text* badgeText = S::Label("NewText", &badge->object(), "NEW!", 50.f, engine::Color::white());
    badgeText->rectTransform()->stretchToParent();
    badge->transform().rotateZ(12.f);
    links.badgeGroup = Faded(badge->object());
    links.badgeRect = badge->rectTransform();

    engine::RectTransform* summary = engine::UiBuilder::stretched("SummaryPanel", content);
    engine::Button* reload =
        S::PillButton("ReloadButton", &summary->object(), "CONTINUE", kButtonSize, S::kGreen);
    S::Pin(reload->object(), {0.5f, 0.f}, {0.f, 70.f});
    // Deactivated only after the button is inside, so panel and button appear together.
    summary->object().setActive(false);
    links.summaryPanel = &summary->object();
    links.reloadButton = reload;

    auto* menu = root.addComponent<Game::UI::CapsuleMenu>();
    menu->basics.Body = body;
    menu->basics.TransitionIn = Transition::Load("FadeIn");
    menu->basics.TransitionOut = Transition::Load("FadeOut");
    // The links are moved, so every field must be filled before this line and none read after it.
    menu->SetLinks(std::move(links));
    return &root;
}

void CapsuleMenuTemplate::Register(engine::Engine& engine) {
    engine.templates().add(NAME, &CapsuleMenuTemplate::Build);
}

}  // namespace app
