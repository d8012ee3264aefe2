/*
 * Builds the victory and defeat screens as object trees in code and registers the two builders
 * under their template names. Both start from BuildFrame, which gives the dim, the body and the
 * card, then add artwork to the body and texts, a tally and buttons to the card. The menu
 * component goes on the root last, because its links point at elements that must exist by then.
 * Positions go through ScreenStyle::Pin, where one point serves as both anchor and pivot, so an
 * offset is measured from that point of the parent to the same point of the element.
 */
#include "app/ResultScreenTemplates.h"

#include <memory>

#include "app/FeedbackTemplates.h"
#include "app/ScreenStyle.h"
#include "engine/core/Engine.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "menus/Body.h"
#include "menus/animations/AnimationPlayer.h"
#include "menus/animations/AnimationSettingsReader.h"
#include "menus/animations/AutoRotator.h"
#include "menus/transitions/Transition.h"
#include "screens/FillBox.h"
#include "screens/MenuDefeat.h"
#include "screens/MenuVictory.h"
#include "screens/UiParticles.h"
#include "screens/WonShardsPanel.h"

namespace app {
namespace {

using S = ScreenStyle;
using BrannicTools::Menus::Transitions::Transition;

// Sizes are in canvas units. Title and subtitle widths and the frame's rim derive from the card
// size, while the vertical offsets in the builders are written out and need a look when it
// changes.
constexpr glm::vec2 kCardSize{860.f, 1040.f};
constexpr glm::vec2 kButtonSize{560.f, 150.f};

// A screen over the level: a dim that takes every touch, and a card in the middle (returned) inside the body.
engine::Object* BuildFrame(engine::Object& root, BrannicTools::Menus::Body*& body, engine::Color accent) {
    engine::Image* dim = S::Panel("Dim", &root, {0.f, 0.f}, S::kDim, 0.f);
    // Stretching replaces the zero size given above, so the dim covers the whole canvas.
    dim->rectTransform()->stretchToParent();
    // Panel turns raycasts off, so the dim has to turn them on again to keep touches from reaching
    // the level.
    dim->setRaycastTarget(true);
    // First among its siblings, so the dim is drawn behind the body and does not cover the card.
    dim->transform().setSiblingIndex(0);
    body = S::AddBody(root);
    // The edge is 16 larger than the card both ways (876 x 1056) and the card is centred in it,
    // which leaves an accent rim 8 wide. The radius of 70 is the card's 62 plus those 8, so the
    // rim keeps its width round the corners.
    engine::Image* edge = S::Panel("CardEdge", &body->object(), kCardSize + glm::vec2(16.f), accent, 70.f);
    S::Pin(edge->object(), {0.5f, 0.5f}, {0.f, -40.f});
    engine::Image* card = S::Panel("Card", &edge->object(), kCardSize, S::kCard, 62.f);
    S::Pin(card->object(), {0.5f, 0.5f}, {0.f, 0.f});
    engine::Image* header = S::Panel("Header", &card->object(), {kCardSize.x, 260.f}, S::kCardEdge, 62.f);
    S::Pin(header->object(), {0.5f, 1.f}, {0.f, 0.f});
    // Square lower corners: the header meets the card's body along a straight line, not with two notches.
    engine::Image* base = S::Panel("HeaderBase", &header->object(), {0.f, 0.f}, S::kCardEdge, 0.f);
    // Anchors from 0 to 0.5 cover the lower half of the header, 130 of its 260 units, and the zero
    // size delta makes the rect match them exactly.
    base->rectTransform()->setAnchors({0.f, 0.f}, {1.f, 0.5f});
    base->rectTransform()->setSizeDelta({0.f, 0.f});
    return &card->object();
}

// Adds the title twice, the dark shadow first so that the coloured text is drawn over it, and
// returns the coloured one. The shadow sits 6 to the right and 8 lower.
engine::Text* Title(engine::Object* card, const std::string& text, engine::Color color) {
    engine::Text* title = nullptr;
    // A soft shadow under the title, both shrinking together when a long title would leave the card.
    for (const bool shadow : {true, false}) {
        engine::Text* label = S::Label(shadow ? "TitleShadow" : "Title", card, text, 112.f,
                                       shadow ? engine::Color(0.f, 0.f, 0.f, 0.35f) : color);
        // Both labels need the same width (860 - 140 = 720) and font range, or auto-sizing could
        // give the shadow another size than the title.
        label->rectTransform()->setSizeDelta({kCardSize.x - 140.f, 150.f});
        label->setAutoSize(true);
        label->setFontSizeRange(60.f, 112.f);
        S::Pin(label->object(), {0.5f, 1.f}, shadow ? glm::vec2(6.f, -64.f) : glm::vec2(0.f, -56.f));
        title = label;
    }
    return title;
}

// Hangs a particle component on a zero-sized rect of its own under the parent, so the effect
// follows the parent without changing its components. Size and lifetime are the same for all
// effects here; callers choose sprite, colour, burst and rate.
Game::UI::UiParticles* Sparkles(engine::Object* parent, const char* name, const std::string& sprite,
                                engine::Color color, int burst, float rate) {
    engine::RectTransform* rect = engine::UiBuilder::rect(name, parent, {}, {0.f, 0.f});
    auto* particles = rect->object().addComponent<Game::UI::UiParticles>();
    particles->settings.sprite = sprite;
    particles->settings.color = color;
    particles->settings.burst = burst;
    particles->settings.ratePerSecond = rate;
    particles->settings.size = 46.f;
    particles->settings.lifetime = 0.9f;
    return particles;
}

// The capsule gauge: "+N" shards counting up over a bar that fills a third per win, the capsule at its end.
Game::UI::FillBox* BuildFillBox(engine::Object* card) {
    // The box is 700 wide and 330 high. The caption and the counter hang from its top edge, the
    // track and the capsule stand on its bottom edge. The child names ShardIcon and Track are
    // looked up again by BuildVictory, so they must change together.
    engine::RectTransform* box = engine::UiBuilder::rect("FillBox", card, {0.f, 40.f}, {700.f, 330.f});
    engine::Object* boxObject = &box->object();
    engine::Text* caption = S::Label("Caption", boxObject, "Shards won", 48.f, S::kSoft);
    caption->rectTransform()->setSizeDelta({700.f, 70.f});
    S::Pin(caption->object(), {0.5f, 1.f}, {0.f, 0.f});

    engine::Image* shardIcon = S::Icon("ShardIcon", boxObject, S::SHARD_ICON, {84.f, 84.f});
    S::Pin(shardIcon->object(), {0.5f, 1.f}, {-90.f, -80.f});
    engine::Text* amount =
        S::Label("AmountText", boxObject, "0", 76.f, S::kShard, true, engine::TextAnchor::MiddleLeft);
    // The text is left-aligned in a rect reaching from -40 to 220 around the middle, while the
    // icon ends at -48. More digits therefore grow to the right, away from the icon.
    amount->rectTransform()->setSizeDelta({260.f, 96.f});
    S::Pin(amount->object(), {0.5f, 1.f}, {90.f, -76.f});

    engine::Image* track =
        S::Panel("Track", boxObject, {560.f, 74.f}, engine::Color::fromHex(0x0b0820ff), 37.f);
    // Centred 60 left of the middle, the 560 wide track runs from -340 to 220. The capsule, 170
    // wide and centred at 290, starts at 205 and so overlaps the track's end by 15.
    S::Pin(track->object(), {0.5f, 0.f}, {-60.f, 30.f});
    engine::Image* fill = S::Panel("Fill", &track->object(), {0.f, 0.f}, S::kPink, 37.f);
    fill->rectTransform()->stretchToParent();
    // The fill keeps the full size of the track and is revealed from the left by its fill amount,
    // so progress is a value from 0 to 1 and not a width. It starts empty.
    fill->setType(engine::Image::Type::Filled);
    fill->setFillMethod(engine::Image::FillMethod::Horizontal);
    fill->setFillOrigin(engine::Image::OriginHorizontal::Left);
    fill->setFillAmount(0.f);
    // Two marks, at 1/3 and 2/3 of the track. They are placed by anchors, so they stay at the
    // thirds if the track's width changes.
    for (int step = 1; step < 3; ++step) {
        engine::Image* notch =
            S::Panel("Notch", &track->object(), {6.f, 50.f}, engine::Color(1.f, 1.f, 1.f, 0.35f), 3.f);
        notch->rectTransform()->setAnchors({step / 3.f, 0.5f}, {step / 3.f, 0.5f});
    }
    engine::Image* capsule = S::Icon("Capsule", boxObject, S::CAPSULE_ICON, {170.f, 200.f});
    S::Pin(capsule->object(), {0.5f, 0.f}, {290.f, -20.f});
    auto* filledAnimation =
        capsule->object().addComponent<BrannicTools::Menus::Animations::AnimationPlayer>();
    filledAnimation->AnimationToPlay =
        BrannicTools::Menus::Animations::AnimationSettingsReader::Load("CapsuleBeat");
    // The beat must not start just because the screen appears; the animation is handed to the
    // FillBox through the links below.
    filledAnimation->SetPlayOnEnable(false);

    auto* shardsFx =
        Sparkles(&shardIcon->object(), "ShardsFx", S::SHARD_ICON, engine::Color::white(), 10, 0.f);
    auto* filledFx = Sparkles(&capsule->object(), "FilledFx", S::STAR_ICON, engine::Color::white(), 16, 6.f);

    auto* fillBox = boxObject->addComponent<Game::UI::FillBox>();
    // The FillBox gets its parts by pointer and does not own them through these links; they are
    // objects of the same tree.
    Game::UI::FillBox::Links links;
    links.fillImage = fill;
    links.amountText = amount;
    links.shardsFx = shardsFx;
    links.filledFx = filledFx;
    links.filledAnimation = filledAnimation;
    fillBox->SetLinks(std::move(links));
    return fillBox;
}

}  // namespace

// Builds the whole victory screen under parent and returns its root, which carries the MenuVictory
// component. The burst and the stars belong to the body and not to the card, so they can stick out
// over the card's top edge.
engine::Object* ResultScreenTemplates::BuildVictory(engine::Object* parent) {
    engine::Canvas* canvas = S::MenuCanvas(VICTORY, parent, kSortingOrder);
    engine::Object& root = canvas->object();
    BrannicTools::Menus::Body* body = nullptr;
    engine::Object* card = BuildFrame(root, body, S::kGold);

    // A slow sunburst behind the stars.
    engine::Image* burst = S::Icon("Burst", &body->object(), S::BURST, {1300.f, 1300.f});
    S::Pin(burst->object(), {0.5f, 0.5f}, {0.f, 520.f});
    // Moved to the front of the body's children, so it is drawn behind the card as well as behind
    // the stars added next.
    burst->transform().setSiblingIndex(0);
    auto* rotator = burst->object().addComponent<BrannicTools::Menus::Animations::AutoRotator>();
    // Unscaled time keeps the sunburst turning even while the game's time is slowed or stopped.
    rotator->_mode = BrannicTools::Menus::Animations::AutoRotator::Modes::UnscaledTime;
    rotator->_angularSpeed = 18.f;
    for (int i = 0; i < 3; ++i) {
        // The stars stand at x = -230, 0 and 230. The middle one is larger, higher and upright,
        // and the outer two are turned by 12 and -12 so that they mirror each other.
        const float x = (static_cast<float>(i) - 1.f) * 230.f;
        const float size = i == 1 ? 250.f : 190.f;
        engine::Image* star = S::Icon("Star", &body->object(), S::STAR_ICON, {size, size});
        S::Pin(star->object(), {0.5f, 0.5f}, {x, i == 1 ? 560.f : 505.f});
        star->transform().rotateZ((1.f - static_cast<float>(i)) * 12.f);
    }
    Title(card, "VICTORY!", S::kGold);
    engine::Text* subtitle = S::Label("Subtitle", card, "The monster is no more", 46.f, S::kSoft, false);
    subtitle->rectTransform()->setSizeDelta({kCardSize.x, 70.f});
    S::Pin(subtitle->object(), {0.5f, 1.f}, {0.f, -190.f});

    Game::UI::FillBox* fillBox = BuildFillBox(card);
    engine::Button* next = S::PillButton("NextButton", card, "CONTINUE", kButtonSize, S::kGreen);
    S::Pin(next->object(), {0.5f, 0.f}, {0.f, 70.f});
    // This button takes exactly the same place as the one above, so the two are alternatives and
    // must not be shown together. Both are handed to MenuVictory below.
    engine::Button* open = S::PillButton("OpenButton", card, "OPEN CAPSULE", kButtonSize, S::kPink);
    S::Pin(open->object(), {0.5f, 0.f}, {0.f, 70.f});

    auto* menu = root.addComponent<Game::UI::MenuVictory>();
    menu->basics.Body = body;
    menu->basics.TransitionIn = Transition::Load("ScreenPopIn");
    menu->basics.TransitionOut = Transition::Load("ScreenFadeOut");
    Game::UI::MenuVictory::Links links;
    links.fillBox = fillBox;
    links.nextButton = next;
    links.openButton = open;
    // The won shards fly from the counter into the gauge while it fills (from 0.5 s to 1.5 s after the show).
    engine::Object& gauge = fillBox->object();
    // Found by the names BuildFillBox gave them. If a name no longer matches, the link is silently
    // left as it was, without an error.
    if (engine::Object* icon = gauge.findChild("ShardIcon"))
        links.shardsSource = icon->getComponent<engine::RectTransform>();
    if (engine::Object* track = gauge.findChild("Track"))
        links.gaugeTarget = engine::UiBuilder::rect("GaugeTarget", track, {}, {0.f, 0.f});
    auto shards = std::make_shared<BrannicTools::Menus::Animations::UiCollectData>();
    shards->_prefab = FeedbackTemplates::SHARD;
    shards->_initialDelay = 0.3f;
    shards->_spawnDuration = 0.5f;
    shards->_duration = 0.5f;
    shards->_currencyAmount = {20.f, 550.f};
    shards->_collectObjectsAmount = {4, 12};
    shards->_moveCurve = engine::AnimationCurve::easeInOut(0.f, 0.f, 1.f, 1.f);
    shards->_horizontalShiftBounds = {-0.12f, 0.12f};
    shards->_verticalShiftBounds = {0.f, 0.12f};
    links.shardsCollect = shards;
    menu->SetLinks(std::move(links));
    return &root;
}

// Builds the defeat screen in the same order as the victory one: frame, artwork over the card,
// texts, tally, button, and the menu component with its links at the end. It returns the root that
// carries MenuDefeat.
engine::Object* ResultScreenTemplates::BuildDefeat(engine::Object* parent) {
    engine::Canvas* canvas = S::MenuCanvas(DEFEAT, parent, kSortingOrder);
    engine::Object& root = canvas->object();
    BrannicTools::Menus::Body* body = nullptr;
    engine::Object* card = BuildFrame(root, body, S::kRed);

    // A sad blob over the card's edge, of the squad's first family once the level has one (MenuDefeat).
    engine::Image* blob = S::Icon("SadBlob", &body->object(), "art/blobs/Water2.svg", {300.f, 300.f});
    // The card's rim ends 488 above the middle (-40 + 1056 / 2). The blob, 300 high and centred at
    // 540, reaches down to 390 and so overlaps the rim and the card by about a hundred units.
    S::Pin(blob->object(), {0.5f, 0.5f}, {0.f, 540.f});
    engine::Image* face = S::Icon("Face", &blob->object(), "art/blobs/faces/FaceSad.svg", {300.f, 300.f});
    // The face fills the blob's rect and is its child, so it moves and scales with the blob.
    // MenuDefeat receives the blob as its mascot.
    face->rectTransform()->stretchToParent();
    Title(card, "OUT OF BLOBS", engine::Color::fromHex(0xffb3c0ff));
    engine::Text* subtitle = S::Label("Subtitle", card, "The monster still stands", 46.f, S::kSoft, false);
    subtitle->rectTransform()->setSizeDelta({kCardSize.x, 70.f});
    S::Pin(subtitle->object(), {0.5f, 1.f}, {0.f, -190.f});

    // What the carving had earned, draining away.
    engine::RectTransform* panelRect =
        engine::UiBuilder::rect("WonShardsPanel", card, {0.f, 40.f}, {620.f, 300.f});
    engine::Object* panelObject = &panelRect->object();
    engine::Text* caption = S::Label("Caption", panelObject, "Shards left behind", 44.f, S::kSoft, false);
    caption->rectTransform()->setSizeDelta({620.f, 60.f});
    S::Pin(caption->object(), {0.5f, 1.f}, {0.f, 10.f});
    engine::Image* shardsRow = S::Panel("ShardsRow", panelObject, {560.f, 120.f}, S::kInk, 60.f);
    S::Pin(shardsRow->object(), {0.5f, 1.f}, {0.f, 0.f});
    engine::Image* shardIcon = S::Icon("ShardIcon", &shardsRow->object(), S::SHARD_ICON, {90.f, 90.f});
    S::Pin(shardIcon->object(), {0.f, 0.5f}, {26.f, 0.f});
    engine::Text* shards = S::Label("ShardsText", &shardsRow->object(), "0", 70.f, S::kShard);
    shards->rectTransform()->stretchToParent();
    // The coins row is built and linked in full although it is hidden below, so the panel has its
    // text and effect to work with and the row only needs activating.
    engine::Image* coinsRow = S::Panel("CoinsRow", panelObject, {560.f, 120.f}, S::kInk, 60.f);
    S::Pin(coinsRow->object(), {0.5f, 0.f}, {0.f, 0.f});
    engine::Image* coinIcon = S::Icon("CoinIcon", &coinsRow->object(), S::COIN_ICON, {86.f, 86.f});
    S::Pin(coinIcon->object(), {0.f, 0.5f}, {28.f, 0.f});
    engine::Text* coins = S::Label("CoinsText", &coinsRow->object(), "0", 70.f, S::kGold);
    coins->rectTransform()->stretchToParent();
    // The game has no coins yet: the row is there for when it has.
    coinsRow->object().setActive(false);
    // Replaces the top pin given above, since the shards row now stands alone. It takes 110 to 230
    // of the panel's 300 units of height, clear of the caption, whose lower edge is at 250.
    // Showing the coins row again means going back to the top pin, as the coins fill 0 to 120.
    S::Pin(shardsRow->object(), {0.5f, 0.5f}, {0.f, 20.f});
    auto* shardsFx =
        Sparkles(&shardIcon->object(), "ShardsFx", S::SHARD_ICON, engine::Color::white(), 8, 10.f);
    auto* coinsFx = Sparkles(&coinIcon->object(), "CoinsFx", S::COIN_ICON, engine::Color::white(), 6, 6.f);
    auto* panel = panelObject->addComponent<Game::UI::WonShardsPanel>();
    Game::UI::WonShardsPanel::Links panelLinks;
    panelLinks.shardsText = shards;
    panelLinks.coinsText = coins;
    panelLinks.shardsFx = shardsFx;
    panelLinks.coinsFx = coinsFx;
    panel->SetLinks(std::move(panelLinks));

    engine::Button* button = S::PillButton("ContinueButton", card, "TRY AGAIN", kButtonSize, S::kOrange);
    S::Pin(button->object(), {0.5f, 0.f}, {0.f, 70.f});

    auto* menu = root.addComponent<Game::UI::MenuDefeat>();
    menu->basics.Body = body;
    menu->basics.TransitionIn = Transition::Load("ScreenPopIn");
    menu->basics.TransitionOut = Transition::Load("ScreenFadeOut");
    Game::UI::MenuDefeat::Links links;
    links.wonShardsPanel = panel;
    links.button = button;
    links.mascot = blob;
    menu->SetLinks(std::move(links));
    return &root;
}

// Hands over the builder functions and not finished screens, so nothing is built here. It has to
// run before either template is asked for by name.
void ResultScreenTemplates::Register(engine::Engine& engine) {
    engine.templates().add(VICTORY, &ResultScreenTemplates::BuildVictory);
    engine.templates().add(DEFEAT, &ResultScreenTemplates::BuildDefeat);
}

}  // namespace app
