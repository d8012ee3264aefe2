/*
 * Builds the tutorial menu as a tree of objects and registers that builder as a template under
 * NAME. Small helpers make the repeated parts, the hint pills, the hands and the card pages with
 * their picture rows. Build collects pointers to the parts in one Links record and hands it to the
 * menu component at the end, so a new part the menu must drive has to be stored there before
 * SetLinks. The tree is left in its opening state: the aiming part on with its hints off, the
 * merging part off with its first page ready.
 */
#include "app/GamePlayTutorialTemplate.h"

#include <string>

#include "app/FeedbackTemplates.h"
#include "app/ScreenStyle.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "menus/Body.h"
#include "menus/feedback/UiTutorialHand.h"
#include "menus/transitions/Transition.h"
#include "screens/GamePlayFTUEMenu.h"

namespace app {
namespace {

using S = ScreenStyle;
using BrannicTools::Menus::Animations::UiTutorialHand;

// Page takes its text widths from this size, 740 for the title and 720 for the body, and the rim
// is sized from it too, so changing it here resizes them together.
constexpr glm::vec2 kCard{840.f, 1060.f};

// A hint of the aiming part: one short line on a pill between the monster and the thrower, where the eye is.
engine::Object* Hint(engine::Object* parent, const std::string& name, const std::string& text,
                     engine::Color color, engine::Color ink) {
    // The corner radius of 75 is half the pill's height of 150, which rounds the ends fully;
    // change the two together.
    engine::Image* pill = S::Panel(name, parent, {800.f, 150.f}, color, 75.f);
    // Every hint is pinned to this same spot, so they are meant to be shown one at a time: two
    // active hints would cover each other.
    S::Pin(pill->object(), {0.5f, 0.f}, {0.f, 640.f});
    engine::Text* label = S::Label("Text", &pill->object(), text, 60.f, ink);
    label->rectTransform()->stretchToParent();
    // Insets of 50 on both sides leave 700 of the pill's 800 units for the text, which shrinks
    // from 60 down to 40 to fit.
    label->rectTransform()->setOffsetMin({50.f, 0.f});
    label->rectTransform()->setOffsetMax({-50.f, 0.f});
    label->setAutoSize(true);
    label->setFontSizeRange(40.f, 60.f);
    label->setRaycastTarget(false);
    pill->object().setActive(false);
    return &pill->object();
}

// Both hands come from the same shared template, so each is renamed to tell them apart in the
// tree; the caller gets the component rather than the object.
UiTutorialHand* Hand(engine::Object* parent, const std::string& name) {
    engine::Object* hand = FeedbackTemplates::Hand(parent);
    hand->setName(name);
    return hand->getComponent<UiTutorialHand>();
}

// A picture row of the merge pages: images side by side, with a sign between them.
void PictureRow(engine::Object* page, std::initializer_list<const char*> sprites, const char* sign) {
    const float step = 230.f;
    // Centres the row on the page: three entries start at -230 and land at -230, 0 and 230, while
    // a single entry lands at 0.
    const float left = -step * static_cast<float>(sprites.size() - 1) * 0.5f;
    int i = 0;
    for (const char* sprite : sprites) {
        const float x = left + step * static_cast<float>(i);
        // A null entry marks the place of the sign, which takes a full step of the row just as a
        // picture does.
        if (sprite) {
            engine::Image* image = S::Icon("Picture" + std::to_string(i), page, sprite, {190.f, 190.f});
            S::Pin(image->object(), {0.5f, 0.5f}, {x, 150.f});
        } else {
            engine::Text* between = S::Label("Sign" + std::to_string(i), page, sign, 110.f, S::kGold);
            between->rectTransform()->setSizeDelta({150.f, 150.f});
            S::Pin(between->object(), {0.5f, 0.5f}, {x, 150.f});
        }
        // Pictures and signs share this counter, so a picture, sign, picture row is named
        // Picture0, Sign1, Picture2.
        ++i;
    }
}

// One merge page: a title, a picture, two lines and its button, filling the card.
engine::RectTransform* Page(engine::Object* card, const std::string& name, const std::string& title,
                            const std::string& text, const std::string& buttonLabel,
                            engine::Color buttonColor, engine::Button*& button) {
    // The page stretches over the whole card, so the pages lie on top of each other until they are
    // moved or hidden.
    engine::RectTransform* page = engine::UiBuilder::stretched(name, card);
    engine::Text* heading = S::Label("Title", &page->object(), title, 78.f, S::kGold);
    heading->rectTransform()->setSizeDelta({kCard.x - 100.f, 110.f});
    heading->setAutoSize(true);
    heading->setFontSizeRange(54.f, 78.f);
    S::Pin(heading->object(), {0.5f, 1.f}, {0.f, -70.f});
    engine::Text* body = S::Label("Text", &page->object(), text, 50.f, S::kSoft, false);
    // Unlike the title, which shrinks to fit, the body keeps its size of 50 and wraps, so a longer
    // text must still fit in 720 by 200.
    body->setWordWrapping(true);
    body->rectTransform()->setSizeDelta({kCard.x - 120.f, 200.f});
    S::Pin(body->object(), {0.5f, 0.5f}, {0.f, -130.f});
    // The button goes out through the reference parameter, since the return value is the page
    // itself.
    button = S::PillButton("Button", &page->object(), buttonLabel, {520.f, 150.f}, buttonColor);
    S::Pin(button->object(), {0.5f, 0.f}, {0.f, 60.f});
    return page;
}

}  // namespace

void GamePlayTutorialTemplate::Register(engine::Engine& engine) {
    // Registering again is harmless: a template already held under this name is kept.
    if (!engine.templates().has(NAME)) engine.templates().add(NAME, &GamePlayTutorialTemplate::Build);
}

engine::Object* GamePlayTutorialTemplate::Build(engine::Object* parent) {
    engine::Canvas* canvas = S::MenuCanvas(NAME, parent, kSortingOrder);
    engine::Object& root = canvas->object();
    BrannicTools::Menus::Body* body = S::AddBody(root);
    Game::UI::GamePlayFTUEMenu::Links links;

    // The aiming part takes no finger: the player drags the blob through it.
    engine::RectTransform* start = engine::UiBuilder::stretched("TutoStart", &body->object());
    links.tutoStartGo = &start->object();
    engine::Image* aim = S::Icon("Aim", &start->object(), "art/ui/AimMarker.svg", {140.f, 140.f});
    links.aim = aim->rectTransform();
    links.hand2 = Hand(&start->object(), "Hand2");
    links.hand1 = Hand(&start->object(), "Hand1");
    links.startStep1 =
        Hint(&start->object(), "StartStep1", "Slide the blob to the marker", S::kPill, S::kSoft);
    links.startStep12 =
        Hint(&start->object(), "StartStep12", "Not there! Slide to the marker", S::kPill, S::kSoft);
    links.startStep13 =
        Hint(&start->object(), "StartStep13", "Keep your finger down and slide", S::kPill, S::kSoft);
    links.startStep14 =
        Hint(&start->object(), "StartStep14", "Follow the hand to the marker", S::kPill, S::kSoft);
    links.startStep15 =
        Hint(&start->object(), "StartStep15", "On the marker, then let go", S::kPill, S::kSoft);
    // The one hint in gold with ink lettering, which sets the call to let go apart from the five
    // about sliding.
    links.startStep2 = Hint(&start->object(), "StartStep2", "Let go to throw!", S::kGold, S::kInk);

    // The merging part: a dim that holds the finger, and a card whose pages slide past its edges unseen.
    engine::RectTransform* merge = engine::UiBuilder::stretched("TutoMerge", &body->object());
    links.tutoMergeGo = &merge->object();
    // The zero size is a placeholder; stretching to the parent on the next line gives the dim its
    // real extent.
    engine::Image* dim = S::Panel("Dim", &merge->object(), {0.f, 0.f}, S::kDim, 0.f);
    dim->rectTransform()->stretchToParent();
    dim->setRaycastTarget(true);
    // At 856 by 1076 the rim is 16 larger than the card each way, which shows as an edge of 8
    // around a centred card.
    engine::Image* rim = S::Panel("Rim", &merge->object(), kCard + glm::vec2(16.f), S::kCardEdge, 66.f);
    S::Pin(rim->object(), {0.5f, 0.5f}, {0.f, 40.f});
    engine::Image* card = S::Panel("Card", &rim->object(), kCard, S::kCard, 60.f);
    // Clips whatever lies under the card to its rectangle, so the pages must stay children of the
    // card, not of the rim.
    card->object().addComponent<engine::RectMask2D>();
    engine::Button* next1 = nullptr;
    engine::Button* next2 = nullptr;
    engine::Button* play = nullptr;
    links.mergeStep1 = Page(&card->object(), "MergeStep1", "Same blobs merge",
                            "Two blobs of the same kind and level touch, and merge into a bigger one.",
                            "NEXT", S::kOrange, next1);
    PictureRow(&links.mergeStep1->object(), {"art/blobs/Fire1.svg", nullptr, "art/blobs/Fire1.svg"}, "+");
    links.mergeStep2 =
        Page(&card->object(), "MergeStep2", "Merges carve the monster",
             "Every merge blasts a crater out of it. Bigger blobs bite deeper.", "NEXT", S::kOrange, next2);
    PictureRow(&links.mergeStep2->object(), {"art/blobs/Fire2.svg", nullptr, "art/ui/Burst.svg"}, "=");
    links.mergeStep3 =
        Page(&card->object(), "MergeStep3", "Carve it away to win",
             "Throw each blob at its twin. Your blobs are counted, so aim well!", "PLAY", S::kGreen, play);
    // With no null entry in the list the sign is not used, and the lone star sits in the middle.
    PictureRow(&links.mergeStep3->object(), {"art/ui/Star.svg"}, "");
    links.next1 = next1;
    links.next2 = next2;
    links.start = play;
    // Only the first page stays active, so switching on the merging part as a whole shows that
    // page alone.
    links.mergeStep2->object().setActive(false);
    links.mergeStep3->object().setActive(false);
    merge->object().setActive(false);

    auto* menu = root.addComponent<Game::UI::GamePlayFTUEMenu>();
    menu->basics.Body = body;
    menu->basics.TransitionIn = BrannicTools::Menus::Transitions::Transition::Load("FadeIn");
    menu->basics.TransitionOut = BrannicTools::Menus::Transitions::Transition::Load("ScreenFadeOut");
    // The links are moved into the menu, so every field must be filled by now and none read from
    // here afterwards.
    menu->SetLinks(std::move(links));
    return &root;
}

}  // namespace app
