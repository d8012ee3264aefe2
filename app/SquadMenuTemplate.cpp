/*
 * Builds the squad screen in code: squad places, the collection grid, and a selection layer that
 * repeats the grid's positions over a dim. Build makes the tree and calls one builder per kind of
 * slot; those share BuildCard for the card face and return components with their links already
 * set, which Build stores in the menu. Siblings draw in the order they are created, so the order
 * of the steps in Build decides what covers what and what gets the tap. The root is inactive while
 * the menu is wired and is switched on at the end.
 */
#include "app/SquadMenuTemplate.h"

#include <glm/vec2.hpp>
#include <string>

#include "app/ScreenStyle.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/data/ArtCatalog.h"
#include "game/data/DataEnumNames.h"
#include "menus/Body.h"
#include "menus/transitions/Transition.h"
#include "screens/BlobCard.h"
#include "screens/FamilySlot.h"
#include "screens/SelectionFamilySlot.h"
#include "screens/SquadMenu.h"
#include "screens/SquadSlot.h"
#include "screens/UiParticles.h"

namespace app {
namespace {

using S = ScreenStyle;
using Game::BlobFamily;

// Canvas units from the top of the screen; the collection ends clear of the home screen's tab bar on every
// screen shape (the canvas is at least 1950 units tall, the tab bar 250).
constexpr float kTitleTop = 290.f;
// The bands are stacked by hand, so moving one means checking its neighbours: squad cards run from
// 370 to 642, the notice from 662 to 738, and the collection title from 770 to 840, where the grid
// begins.
constexpr float kSquadTop = 370.f;
constexpr glm::vec2 kSquadCard{210.f, 272.f};
// Cards 210 wide at this pitch leave gaps of 80, and three of them span 790 of the 946 reference
// width.
constexpr float kSquadPitch = 290.f;
constexpr float kNoticeTop = 662.f;
constexpr float kCollectionTitleTop = 770.f;
constexpr float kGridTop = 840.f;
constexpr glm::vec2 kSlotSize{220.f, 360.f};
// Four slots span 3 * 230 + 220 = 910 units, which still fits the 946 reference width.
constexpr float kColumnPitch = 230.f;
// The second row ends at 840 + 370 + 360 = 1570, above the 1700 where the tab bar begins on the
// shortest canvas. A third row would not fit.
constexpr float kRowPitch = 370.f;
constexpr int kColumns = 4;
constexpr glm::vec2 kCardSize{180.f, 234.f};
// The card's centre inside its slot, from the slot's top.
constexpr float kCardCentre = -130.f;
// The centre shared by the XP bar and the upgrade button. The card ends at -130 - 117 = -247 and
// the bar, 40 tall, starts at -262.
constexpr float kBarCentre = -282.f;

constexpr engine::Color kBackdrop = engine::Color::fromHex(0x140f30ff);
constexpr engine::Color kLockedCard = engine::Color::fromHex(0x241c52ff);

engine::RectTransform* RectOf(engine::Component& component) {
    return component.object().getComponent<engine::RectTransform>();
}

// Gives the top middle of a slot, measured from the top middle of the parent, filling rows from
// left to right. Index 5 is column 1 of row 1: x = (1 - 1.5) * 230 = -115 and y = -(840 + 370) =
// -1210.
glm::vec2 SlotPosition(int index) {
    const int column = index % kColumns;
    const int row = index / kColumns;
    return {(static_cast<float>(column) - (kColumns - 1) * 0.5f) * kColumnPitch,
            -(kGridTop + static_cast<float>(row) * kRowPitch)};
}

// The family's name is also its file name, so the two have to change together.
std::string CardArt(BlobFamily family) {
    return "art/cards/" + std::string(Game::DataEnumNames::Name(family)) + ".svg";
}

// A family card: its art, its blob and its level on a pill along the bottom; tappable when given a button.
Game::UI::BlobCard* BuildCard(const std::string& name, engine::Object* parent, glm::vec2 size,
                              BlobFamily family, bool withButton) {
    engine::Image* background =
        engine::UiBuilder::image(name, parent, engine::Color::white(), size, CardArt(family));
    // Without a button the card lets taps through to what lies behind it: the rim's button in a
    // squad place, the dim in the selection layer.
    background->setRaycastTarget(withButton);
    engine::Object* card = &background->object();
    // The two factors give a nearly square blob on a portrait card: 180 x 234 yields about 126 x
    // 126.
    engine::Image* blob =
        S::Icon("Blob", card, Game::ArtCatalog::BlobBody(family, 1), size * glm::vec2(0.7f, 0.54f));
    S::Pin(blob->object(), {0.5f, 0.5f}, {0.f, size.y * 0.06f});
    blob->rectTransform()->setPivot({0.5f, 0.5f});
    // Sizes follow the card's height, so one layout serves both card sizes. The pill covers 5% to
    // 25% of the height and the blob, raised by 6%, starts at 29%, so they don't touch.
    engine::Image* pill =
        S::Panel("LevelPill", card, {size.x * 0.5f, size.y * 0.2f}, S::kPill, size.y * 0.1f);
    S::Pin(pill->object(), {0.5f, 0.f}, {0.f, size.y * 0.05f});
    engine::Text* level = S::Label("LevelText", &pill->object(), "LV1", size.y * 0.13f);
    level->rectTransform()->stretchToParent();

    auto* component = card->addComponent<Game::UI::BlobCard>();
    component->_backgroundImage = background;
    component->_blobImage = blob;
    component->_levelText = level;
    // The button sits on the card's own object and tints the background. Without one, _button is
    // not set here.
    if (withButton) {
        auto* button = card->addComponent<engine::Button>();
        button->setTargetGraphic(background);
        component->_button = button;
    }
    return component;
}

// top is a positive distance down from the parent's top edge; it is negated because y grows
// upwards.
engine::Text* Caption(const std::string& name, engine::Object* parent, const std::string& text, float top) {
    engine::Text* label = S::Label(name, parent, text, 58.f, S::kSoft);
    label->rectTransform()->setSizeDelta({800.f, 70.f});
    S::Pin(label->object(), {0.5f, 1.f}, {0.f, -top});
    return label;
}

// A notice on a pill between the squad and the collection.
engine::Object* Notice(const std::string& name, engine::Object* parent, const std::string& text,
                       engine::Color color) {
    // Both notices are built at the same spot and size, so showing the two together would put one
    // over the other.
    engine::Image* pill = S::Panel(name, parent, {720.f, 76.f}, S::kInk, 38.f);
    S::Pin(pill->object(), {0.5f, 1.f}, {0.f, -kNoticeTop});
    engine::Text* label = S::Label("Text", &pill->object(), text, 42.f, color);
    label->rectTransform()->stretchToParent();
    // Longer text shrinks to fit the pill, down to 28, instead of spilling over its ends.
    label->setAutoSize(true);
    label->setFontSizeRange(28.f, 42.f);
    // Starts hidden. The whole pill is returned, so switching that one object shows or hides the
    // text with it.
    pill->object().setActive(false);
    return &pill->object();
}

// place counts from 0, while the object's name counts from 1. Subtracting 1 centres the row only
// for three places: x is -290, 0 and 290.
Game::UI::SquadSlot* BuildSquadSlot(engine::Object* parent, int place) {
    engine::Image* rim =
        S::Panel("SquadSlot" + std::to_string(place + 1), parent, kSquadCard, S::kCardEdge, 30.f);
    rim->setRaycastTarget(true);
    S::Pin(rim->object(), {0.5f, 1.f}, {(static_cast<float>(place) - 1.f) * kSquadPitch, -kSquadTop});
    // The card turns about its centre while it wiggles.
    rim->rectTransform()->setPivot({0.5f, 0.5f});
    // Pin placed the top edge; with the pivot now at the centre, the position has to move down by
    // half a card, from -370 to -506, to keep the card in the same place.
    rim->rectTransform()->setAnchoredPosition(
        {(static_cast<float>(place) - 1.f) * kSquadPitch, -kSquadTop - kSquadCard.y * 0.5f});
    engine::Object* object = &rim->object();
    // The screen shows the saved squad's families whenever it opens.
    Game::UI::BlobCard* card =
        BuildCard("BlobCard", object, kSquadCard - glm::vec2(14.f), BlobFamily::Fire, false);
    // The card is 14 smaller than the rim each way, so centring it leaves a border of 7 units.
    S::Pin(card->object(), {0.5f, 0.5f}, {0.f, 0.f});
    RectOf(*card)->setPivot({0.5f, 0.5f});
    // The button belongs to the rim, so the whole place takes the tap, border included.
    auto* button = object->addComponent<engine::Button>();
    button->setTargetGraphic(rim);
    auto* slot = object->addComponent<Game::UI::SquadSlot>();
    slot->_blobCard = card;
    slot->_selectionButton = button;
    return slot;
}

// at is measured from the parent's top middle. The pivot is moved to the centre after Pin, which
// had put it on the top edge. A 52 dot on a 64 disc leaves a white ring 6 wide.
engine::Image* RoundMark(const std::string& name, engine::Object* parent, engine::Color color,
                         const std::string& text, glm::vec2 at) {
    engine::Image* rim = S::Panel(name, parent, {64.f, 64.f}, engine::Color::white(), 32.f);
    S::Pin(rim->object(), {0.5f, 1.f}, at);
    rim->rectTransform()->setPivot({0.5f, 0.5f});
    engine::Image* dot = S::Panel("Dot", &rim->object(), {52.f, 52.f}, color, 26.f);
    S::Pin(dot->object(), {0.5f, 0.5f}, {0.f, 0.f});
    dot->rectTransform()->setPivot({0.5f, 0.5f});
    S::Label("Mark", &dot->object(), text, 36.f)->rectTransform()->stretchToParent();
    return rim;
}

// effects: where the slot's floating gains and sparkles go, a layer over every slot so that neither runs
// under the next card.
Game::UI::FamilySlot* BuildFamilySlot(engine::Object* parent, engine::Object* effects, BlobFamily family) {
    // The enum value doubles as the grid index, so the families have to be numbered from 0 without
    // gaps, as the loops in Build also assume.
    const int index = static_cast<int>(family);
    const std::string familyName(Game::DataEnumNames::Name(family));
    engine::RectTransform* root = engine::UiBuilder::rect("FamilySlot_" + familyName, parent, {}, kSlotSize);
    S::Pin(root->object(), {0.5f, 1.f}, SlotPosition(index));
    engine::Object* slotObject = &root->object();
    engine::Object* layout = &engine::UiBuilder::stretched("SlotLayout", slotObject)->object();

    // What a locked slot shows: the card's place, dark, with a question mark.
    engine::Image* locked = S::Panel("LockedCard", layout, kCardSize, kLockedCard, 26.f);
    // Pinned by its top edge, at -130 + 117 = -13 from the slot's top. The outline below starts 7
    // higher and is 14 larger, so it shows evenly around the card.
    S::Pin(locked->object(), {0.5f, 1.f}, {0.f, kCardCentre + kCardSize.y * 0.5f});
    S::Label("Unknown", &locked->object(), "?", 110.f, S::kCardEdge)->rectTransform()->stretchToParent();

    engine::Image* outline = S::Panel("CardOutline", layout, kCardSize + glm::vec2(14.f), S::kSoft, 32.f);
    S::Pin(outline->object(), {0.5f, 1.f}, {0.f, kCardCentre + kCardSize.y * 0.5f + 7.f});
    Game::UI::BlobCard* card = BuildCard("BlobCard", layout, kCardSize, family, true);
    S::Pin(card->object(), {0.5f, 1.f}, {0.f, kCardCentre});
    // Unlike the outline, the card is placed by its centre, so any scaling or turning happens
    // around its middle. The position is therefore the centre itself, with no half height added.
    RectOf(*card)->setPivot({0.5f, 0.5f});
    RectOf(*card)->setAnchoredPosition({0.f, kCardCentre});

    // Near the card's top right corner, 8 units in from both edges: x = 90 - 8 = 82, y = -13 - 8 =
    // -21.
    engine::Image* selection = RoundMark("InSquad", layout, S::kGreen, "\u2713",
                                         {kCardSize.x * 0.5f - 8.f, kCardCentre + kCardSize.y * 0.5f - 8.f});
    selection->object().setActive(false);

    engine::Image* badge = S::Panel("NewBadge", layout, {112.f, 50.f}, S::kRed, 25.f);
    S::Pin(badge->object(), {0.5f, 1.f},
           {-kCardSize.x * 0.5f + 40.f, kCardCentre + kCardSize.y * 0.5f + 6.f});
    badge->rectTransform()->setPivot({0.5f, 0.5f});
    badge->transform().setLocalEulerAngles({0.f, 0.f, 10.f});
    S::Label("Text", &badge->object(), "New!", 32.f)->rectTransform()->stretchToParent();
    badge->object().setActive(false);

    engine::Button* info = engine::UiBuilder::button("InfoButton", layout, "i", {64.f, 64.f}, S::kOrange,
                                                     engine::Color::white());
    // The cast is unchecked and relies on UiBuilder::button using an Image as its target graphic.
    // A radius of half the size makes the button round.
    static_cast<engine::Image*>(info->targetGraphic())->setCornerRadius(32.f);
    // At the card's lower right corner, clear of the level pill.
    S::Pin(info->object(), {0.5f, 1.f}, {kCardSize.x * 0.5f - 6.f, kCardCentre - kCardSize.y * 0.5f + 14.f});
    info->rectTransform()->setPivot({0.5f, 0.5f});
    // The label is found by its child name; if there is none, the style is left as it was.
    if (engine::Object* text = info->object().findChild("Text"))
        text->getComponent<engine::Text>()->setFontStyle(engine::FontStyle::Bold);

    // The XP bar under the card, or in its place the upgrade button once the level is paid for.
    engine::Image* fill = S::FillBar("XpBar", layout, {kCardSize.x + 10.f, 40.f}, S::kPink);
    // FillBar returns the fill, but the track is what gets pinned, carries the text and is handed
    // to the slot as the bar's group. Hiding it hides the bar and its text together.
    engine::Object* track = fill->object().parent();
    S::Pin(*track, {0.5f, 1.f}, {0.f, kBarCentre + 20.f});
    engine::Text* progress = S::Label("XpText", track, "0/7", 30.f);
    progress->rectTransform()->stretchToParent();

    engine::RectTransform* upgradeGroup = engine::UiBuilder::rect("UpgradeGroup", layout, {}, {210.f, 84.f});
    // The group is 84 tall, so its top is 42 above the shared centre where the bar's is 20. It
    // starts hidden while the bar starts shown.
    S::Pin(upgradeGroup->object(), {0.5f, 1.f}, {0.f, kBarCentre + 42.f});
    engine::Button* upgrade =
        S::PillButton("UpgradeButton", &upgradeGroup->object(), "Upgrade", {210.f, 84.f}, S::kGreen);
    upgrade->rectTransform()->stretchToParent();
    upgradeGroup->object().setActive(false);

    // The floating gains, over the card.
    const glm::vec2 cardCentre = SlotPosition(index) + glm::vec2(0.f, kCardCentre);
    // The text lives in the effects layer, not in the slot, so it needs the slot's offset plus the
    // card's: (-345, -970) for family 0. This works because that layer is stretched over the same
    // parent the slots are pinned to. It won't follow a slot that is moved or hidden.
    engine::Text* gains = S::Label("UpgradeText_" + familyName, effects, "", 40.f, S::kGold);
    gains->rectTransform()->setSizeDelta({260.f, 110.f});
    S::Pin(gains->object(), {0.5f, 1.f}, cardCentre);
    gains->rectTransform()->setPivot({0.5f, 0.5f});
    gains->rectTransform()->setAnchoredPosition(cardCentre);
    auto* gainsGroup = gains->object().addComponent<engine::CanvasGroup>();
    // Invisible until the slot raises the alpha. The group must also let touches through, since it
    // lies over the card and its button.
    gainsGroup->setAlpha(0.f);
    gainsGroup->setBlocksRaycasts(false);

    // An empty rectangle at the card's centre that serves only as the origin of the star burst.
    engine::RectTransform* fxRect =
        engine::UiBuilder::rect("UpgradeFx_" + familyName, effects, {}, {0.f, 0.f});
    S::Pin(fxRect->object(), {0.5f, 1.f}, cardCentre);
    auto* fx = fxRect->object().addComponent<Game::UI::UiParticles>();
    fx->settings.sprite = S::STAR_ICON;
    fx->settings.color = S::kGold;
    fx->settings.burst = 14;
    fx->settings.size = 44.f;
    fx->settings.lifetime = 0.8f;

    auto* slot = slotObject->addComponent<Game::UI::FamilySlot>();
    slot->_family = family;
    slot->_blobCard = card;
    slot->_cardOutline = outline;
    slot->_slotLayout = layout;
    slot->_selectionLayout = &selection->object();
    slot->_xpProgressText = progress;
    slot->_xpProgressImage = fill;
    slot->_xpBarGroup = track;
    slot->_upgradeButtonGroup = &upgradeGroup->object();
    slot->_infoButton = info;
    slot->_upgradeButton = upgrade;
    slot->_upgradeText = gains;
    slot->_upgradeTextRect = gains->rectTransform();
    slot->_upgradeTextGroup = gainsGroup;
    slot->_upgradeFx = fx;
    slot->_newBadge = &badge->object();
    return slot;
}

// Uses the same SlotPosition as the collection slot of that family, so the picked card appears
// over its own place in the grid.
Game::UI::SelectionFamilySlot* BuildSelectionSlot(engine::Object* parent, BlobFamily family) {
    const std::string familyName(Game::DataEnumNames::Name(family));
    engine::RectTransform* root =
        engine::UiBuilder::rect("SelectionSlot_" + familyName, parent, {}, kSlotSize);
    S::Pin(root->object(), {0.5f, 1.f}, SlotPosition(static_cast<int>(family)));
    engine::RectTransform* holder = engine::UiBuilder::rect("CardHolder", &root->object(), {0.f, kCardCentre},
                                                            kCardSize + glm::vec2(20.f));
    holder->setAnchors({0.5f, 1.f}, {0.5f, 1.f});
    // Set again now that the anchors have changed, so the offset counts from the slot's top
    // middle.
    holder->setAnchoredPosition({0.f, kCardCentre});
    engine::Image* outline = S::Panel("SelectionOutline", &holder->object(), kCardSize + glm::vec2(20.f),
                                      engine::Color::white(), 34.f);
    outline->rectTransform()->stretchToParent();
    // Built without a button, so a tap on the picked card reaches the dim behind it and gives the
    // pick up.
    Game::UI::BlobCard* card = BuildCard("BlobCard", &holder->object(), kCardSize, family, false);
    S::Pin(card->object(), {0.5f, 0.5f}, {0.f, 0.f});
    RectOf(*card)->setPivot({0.5f, 0.5f});
    // Holders start hidden one by one, so opening the layer shows no card until a slot shows its
    // own.
    holder->object().setActive(false);
    auto* slot = root->object().addComponent<Game::UI::SelectionFamilySlot>();
    slot->_family = family;
    slot->_cardHolderTransform = &holder->object();
    slot->_blobCard = card;
    slot->_selectionOutline = outline;
    return slot;
}

}  // namespace

engine::Object* SquadMenuTemplate::Build(engine::Object* parent) {
    engine::Canvas* canvas = S::MenuCanvas(NAME, parent, kSortingOrder);
    engine::Object& root = canvas->object();
    // Inactive before the menu component is added, so that the menu and its slots don't come alive
    // while their links are still empty.
    root.setActive(false);
    BrannicTools::Menus::Body* body = S::AddBody(root);
    engine::Object* bodyObject = &body->object();

    // The screen covers the squad view of the play scene: the cards are the squad now.
    engine::Image* backdrop = S::Panel("Backdrop", bodyObject, {0.f, 0.f}, kBackdrop, 0.f);
    backdrop->rectTransform()->stretchToParent();
    backdrop->setRaycastTarget(true);

    auto* menu = root.addComponent<Game::UI::SquadMenu>();
    Caption("SquadTitle", bodyObject, "Your squad", kTitleTop);
    Caption("CollectionTitle", bodyObject, "Collection", kCollectionTitleTop);
    // Made before the slots because each one puts its gains and sparkles in it, then moved to the
    // end so it draws over them all. What is created after that move, the selection layer, squad
    // places and notices, draws over the effects in turn.
    engine::Object* effects = &engine::UiBuilder::stretched("UpgradeEffects", bodyObject)->object();
    for (int value = 0; value < Game::kBlobFamilyCount; ++value)
        menu->_familySlots.push_back(BuildFamilySlot(bodyObject, effects, static_cast<BlobFamily>(value)));
    effects->transform().setAsLastSibling();

    // Picking mode: the collection dims (a tap there gives the pick up), the picked card stands out, and the
    // squad places, drawn over the dim, wait for the tap that decides.
    engine::Object* layer = &engine::UiBuilder::stretched("SelectionLayer", bodyObject)->object();
    engine::Image* dim = S::Panel("Dim", layer, {0.f, 0.f}, S::kDim, 0.f);
    dim->rectTransform()->stretchToParent();
    dim->setRaycastTarget(true);
    auto* unselect = dim->object().addComponent<engine::Button>();
    unselect->setTargetGraphic(dim);
    // No press transition, or the full-screen dim would visibly change colour under the finger.
    unselect->setTransition(engine::Selectable::Transition::None);
    // Filled in the same family order as _familySlots, so one index means the same family in both
    // lists.
    for (int value = 0; value < Game::kBlobFamilyCount; ++value)
        menu->_selectionFamilySlots.push_back(BuildSelectionSlot(layer, static_cast<BlobFamily>(value)));
    layer->setActive(false);

    for (int place = 0; place < Game::UI::SquadMenu::kPlaces; ++place)
        menu->_squadSlots[static_cast<std::size_t>(place)] = BuildSquadSlot(bodyObject, place);
    menu->_switchText = Notice("SwitchText", bodyObject, "Tap the squad place it should take", S::kGold);
    menu->_equippedText = Notice("EquippedText", bodyObject, "Already in your squad!", S::kRed);
    menu->_selectionLayer = layer;
    menu->_unselectButton = unselect;
    menu->basics.Body = body;
    menu->basics.TransitionIn = BrannicTools::Menus::Transitions::Transition::Load("FadeIn");
    menu->basics.TransitionOut = BrannicTools::Menus::Transitions::Transition::Load("FadeOut");
    // Only now are the slots, notices, selection layer, body and transitions all linked, so the
    // tree can go live.
    root.setActive(true);
    return &root;
}

void SquadMenuTemplate::Register(engine::Engine& engine) {
    engine.templates().add(NAME, &SquadMenuTemplate::Build);
}

}  // namespace app
