/*
 * Builds two small screens as object trees in code and registers their builders with the engine
 * under the screens' names. Both builders follow one path: a canvas, a Body on its root, the
 * visuals under that body, and last the menu component on the root, which is handed the body, its
 * transitions and the widgets it drives. The root goes back to the caller, and the menu keeps
 * plain links into the tree below it.
 */
#include "app/SmallScreenTemplates.h"

#include "app/ScreenStyle.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "menus/Body.h"
#include "menus/transitions/Transition.h"
#include "screens/MenuLevelProgress.h"
#include "screens/MenuStart.h"

namespace app {
namespace {

using S = ScreenStyle;
using BrannicTools::Menus::Transitions::Transition;

}  // namespace

engine::Object* SmallScreenTemplates::BuildStart(engine::Object* parent) {
    engine::Canvas* canvas = S::MenuCanvas(START, parent, kSortingOrder);
    engine::Object& root = canvas->object();
    BrannicTools::Menus::Body* body = S::AddBody(root);
    // The size is zero because the stretch sets it. A Panel ignores touches by default, so the dim
    // is made a raycast target to keep them from what lies beneath.
    engine::Image* dim = S::Panel("Dim", &body->object(), {0.f, 0.f}, S::kDim, 0.f);
    dim->rectTransform()->stretchToParent();
    dim->setRaycastTarget(true);
    engine::Button* button =
        S::PillButton("StartButton", &body->object(), "START", {620.f, 180.f}, S::kGreen);
    S::Pin(button->object(), {0.5f, 0.5f}, {0.f, -120.f});
    auto* menu = root.addComponent<Game::UI::MenuStart>();
    menu->basics.Body = body;
    menu->basics.TransitionIn = Transition::Load("ScreenPopIn");
    menu->basics.TransitionOut = Transition::Load("ScreenFadeOut");
    menu->SetButton(button);
    return &root;
}

engine::Object* SmallScreenTemplates::BuildLevelProgress(engine::Object* parent) {
    engine::Canvas* canvas = S::MenuCanvas(LEVEL_PROGRESS, parent, kSortingOrder);
    engine::Object& root = canvas->object();
    BrannicTools::Menus::Body* body = S::AddBody(root);
    engine::Image* pill = S::Panel("Pill", &body->object(), {700.f, 120.f}, S::kPill, 60.f);
    S::Pin(pill->object(), {0.5f, 1.f}, {0.f, -60.f});
    engine::Image* badge = S::Panel("LevelBadge", &pill->object(), {120.f, 120.f}, S::kGold, 60.f);
    // The badge fills the pill's rounded left end, x 0 to 120. The track ends 30 short of the
    // right edge, so it spans 150 to 670.
    S::Pin(badge->object(), {0.f, 0.5f}, {0.f, 0.f});
    engine::Text* level = S::Label("LevelInfoText", &badge->object(), "", 62.f, S::kInk);
    level->rectTransform()->stretchToParent();
    engine::Image* track =
        S::Panel("Track", &pill->object(), {520.f, 48.f}, engine::Color::fromHex(0x0b0820ff), 24.f);
    S::Pin(track->object(), {1.f, 0.5f}, {-30.f, 0.f});
    engine::Image* fill = S::Panel("FillMask", &track->object(), {0.f, 0.f}, S::kGreen, 24.f);
    fill->rectTransform()->stretchToParent();
    // The fill keeps the track's full size and is cut horizontally by its fill amount, starting
    // empty.
    fill->setType(engine::Image::Type::Filled);
    fill->setFillMethod(engine::Image::FillMethod::Horizontal);
    fill->setFillAmount(0.f);
    auto* menu = root.addComponent<Game::UI::MenuLevelProgress>();
    menu->basics.Body = body;
    menu->basics.TransitionIn = Transition::Load("HudDropIn");
    menu->basics.TransitionOut = Transition::Load("HudFadeOut");
    Game::UI::MenuLevelProgress::Links links;
    links.levelInfoText = level;
    links.fillMask = fill;
    menu->SetLinks(std::move(links));
    return &root;
}

void SmallScreenTemplates::Register(engine::Engine& engine) {
    engine.templates().add(START, &SmallScreenTemplates::BuildStart);
    engine.templates().add(LEVEL_PROGRESS, &SmallScreenTemplates::BuildLevelProgress);
}

}  // namespace app
