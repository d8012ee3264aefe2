/*
 * Builds the object tree of the family info screen and hands its parts to the FamilyInfoMenu
 * component. Register stores Build under the template name; Build then works from the outside in,
 * with small helpers for the headers, badges and stat rows. The root stays inactive until the
 * menu's links and transitions are set, and is switched on as the last step. Texts get placeholder
 * values and the headers and badges start hidden, so the menu component has to fill in and show
 * what fits the family.
 */
#include "app/FamilyInfoMenuTemplate.h"

#include <glm/vec2.hpp>
#include <string>

#include "app/ScreenStyle.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/data/ArtCatalog.h"
#include "game/data/DataEnumNames.h"
#include "menus/Body.h"
#include "menus/transitions/Transition.h"
#include "progression/InventoryBlobData.h"
#include "progression/InventoryCatalog.h"
#include "screens/FamilyInfoMenu.h"
#include "screens/FamilyPreview.h"

namespace app {
namespace {

using S = ScreenStyle;
using Game::BlobFamily;

constexpr glm::vec2 kCardSize{860.f, 1560.f};
// The preview frame and the rows under it are placed from this height, so changing it moves them
// too.
constexpr float kHeaderHeight = 230.f;
constexpr glm::vec2 kPreviewSize{640.f, 640.f};
constexpr engine::Color kEpic = engine::Color::fromHex(0xb07cffff);

// Falls back to the card's edge colour when there is no current catalog or it has no entry for the
// family, so a header can be built either way.
engine::Color FamilyColor(BlobFamily family) {
    const Game::InventoryCatalog* catalog = Game::InventoryCatalog::Current();
    const Game::InventoryBlobData* asset = catalog ? catalog->Family(family) : nullptr;
    return asset ? asset->PrimaryColor() : S::kCardEdge;
}

// One header per family: a band of the family's colour with its blob peeking over the edge.
engine::Object* BuildHeader(engine::Object* card, BlobFamily family) {
    const std::string name(Game::DataEnumNames::Name(family));
    engine::Image* band =
        S::Panel("Header_" + name, card, {kCardSize.x, kHeaderHeight}, FamilyColor(family), 62.f);
    S::Pin(band->object(), {0.5f, 1.f}, {0.f, 0.f});
    // Square lower corners, so the band meets the card along a straight line.
    engine::Image* base = S::Panel("Base", &band->object(), {0.f, 0.f}, FamilyColor(family), 0.f);
    // Covers exactly the lower half of the band, 860 by 115 of its 860 by 230 units. That hides
    // the lower corners of radius 62 and leaves the upper ones round.
    base->rectTransform()->setAnchors({0.f, 0.f}, {1.f, 0.5f});
    base->rectTransform()->setSizeDelta({0.f, 0.f});
    engine::Image* blob =
        S::Icon("Blob", &band->object(), Game::ArtCatalog::BlobBody(family, 1), {170.f, 170.f});
    S::Pin(blob->object(), {0.f, 0.5f}, {40.f, 0.f});
    // The headers share one place on the card, so they start hidden and a single one is meant to
    // be switched on.
    band->object().setActive(false);
    return &band->object();
}

// The three badges are pinned to the same spot, so they too start hidden and only one should be
// active at a time.
engine::Object* RarityBadge(const std::string& name, engine::Object* parent, const std::string& text,
                            engine::Color color) {
    engine::Image* pill = S::Panel(name, parent, {250.f, 64.f}, color, 32.f);
    S::Pin(pill->object(), {0.f, 1.f}, {240.f, -140.f});
    engine::Text* label = S::Label("Text", &pill->object(), text, 36.f, S::kInk);
    label->rectTransform()->stretchToParent();
    pill->object().setActive(false);
    return &pill->object();
}

engine::Text* Value(const std::string& name, engine::Object* parent, float x, float y, engine::Color color) {
    engine::Text* text = S::Label(name, parent, "0", 56.f, color);
    text->rectTransform()->setSizeDelta({200.f, 80.f});
    S::Pin(text->object(), {0.5f, 1.f}, {x, y});
    return text;
}

// "Range   150  >  166": the figure now and, in green, after the next upgrade.
void StatRow(engine::Object* card, const std::string& label, float y, engine::Text*& now,
             engine::Text*& next) {
    // The label also names the row: "Range" gives "RangeRow". y counts from the card's top edge,
    // so it is negative.
    engine::Image* row = S::Panel(label + "Row", card, {720.f, 96.f}, S::kInk, 48.f);
    S::Pin(row->object(), {0.5f, 1.f}, {0.f, y});
    engine::Text* caption =
        S::Label("Caption", &row->object(), label, 46.f, S::kSoft, true, engine::TextAnchor::MiddleLeft);
    caption->rectTransform()->setSizeDelta({260.f, 80.f});
    S::Pin(caption->object(), {0.f, 0.5f}, {40.f, 0.f});
    // Both figures go back to the caller by reference, for Build to link to the menu.
    now = Value("Value", &row->object(), 60.f, -8.f, engine::Color::white());
    engine::Text* arrow = S::Label("Arrow", &row->object(), "\u25b6", 36.f, S::kSoft);
    arrow->rectTransform()->setSizeDelta({60.f, 80.f});
    S::Pin(arrow->object(), {0.5f, 1.f}, {170.f, -8.f});
    next = Value("UpgradeValue", &row->object(), 275.f, -8.f, S::kGreen);
}

}  // namespace

engine::Object* FamilyInfoMenuTemplate::Build(engine::Object* parent) {
    engine::Canvas* canvas = S::MenuCanvas(NAME, parent, kSortingOrder);
    engine::Object& root = canvas->object();
    // Keeps the menu from waking before its fields are filled.
    root.setActive(false);
    engine::Image* dim = S::Panel("Dim", &root, {0.f, 0.f}, S::kDim, 0.f);
    dim->rectTransform()->stretchToParent();
    // The dim takes the touches beside the card, so they do not reach what lies behind.
    dim->setRaycastTarget(true);
    BrannicTools::Menus::Body* body = S::AddBody(root);
    auto* menu = root.addComponent<Game::UI::FamilyInfoMenu>();

    // The edge is the card's parent and 16 units larger each way. With both centred, 876 by 1576
    // behind 860 by 1560 leaves a rim of 8 units.
    engine::Image* edge =
        S::Panel("CardEdge", &body->object(), kCardSize + glm::vec2(16.f), S::kCardEdge, 70.f);
    S::Pin(edge->object(), {0.5f, 0.5f}, {0.f, 0.f});
    edge->rectTransform()->setPivot({0.5f, 0.5f});
    engine::Image* cardImage = S::Panel("Card", &edge->object(), kCardSize, S::kCard, 62.f);
    S::Pin(cardImage->object(), {0.5f, 0.5f}, {0.f, 0.f});
    cardImage->rectTransform()->setPivot({0.5f, 0.5f});
    engine::Object* card = &cardImage->object();

    // A family's value is its index in _blobsHeader, so the values must run from 0 to
    // kBlobFamilyCount - 1 without gaps.
    for (int value = 0; value < Game::kBlobFamilyCount; ++value)
        menu->_blobsHeader[static_cast<std::size_t>(value)] =
            BuildHeader(card, static_cast<BlobFamily>(value));
    engine::Text* name =
        S::Label("NameText", card, "", 80.f, engine::Color::white(), true, engine::TextAnchor::MiddleLeft);
    name->rectTransform()->setSizeDelta({420.f, 100.f});
    // A long name shrinks from 80 down to 48 to fit the box of 420 units.
    name->setAutoSize(true);
    name->setFontSizeRange(48.f, 80.f);
    S::Pin(name->object(), {0.f, 1.f}, {236.f, -34.f});
    menu->_commonHeaderBadge = RarityBadge("CommonBadge", card, "Common", S::kSoft);
    menu->_epicHeaderBadge = RarityBadge("EpicBadge", card, "Epic", kEpic);
    menu->_legendaryHeaderBadge = RarityBadge("LegendaryBadge", card, "Legendary", S::kGold);

    engine::Button* close =
        engine::UiBuilder::button("CloseButton", card, "X", {96.f, 96.f}, S::kInk, engine::Color::white());
    // Half of the 96 unit side, which makes the square a disc. The cast relies on the button's
    // target graphic being an Image.
    static_cast<engine::Image*>(close->targetGraphic())->setCornerRadius(48.f);
    S::Pin(close->object(), {1.f, 1.f}, {-40.f, -66.f});

    // The live preview, in a frame under the header.
    engine::Image* frame = S::Panel("PreviewFrame", card, kPreviewSize + glm::vec2(20.f), S::kCardEdge, 40.f);
    S::Pin(frame->object(), {0.5f, 1.f}, {0.f, -kHeaderHeight - 30.f});
    engine::RectTransform* previewRect =
        engine::UiBuilder::rect("Preview", &frame->object(), {}, kPreviewSize);
    S::Pin(previewRect->object(), {0.5f, 0.5f}, {0.f, 0.f});
    previewRect->setPivot({0.5f, 0.5f});
    auto* picture = previewRect->object().addComponent<engine::RawImage>();
    picture->setRaycastTarget(false);
    auto* preview = previewRect->object().addComponent<Game::UI::FamilyPreview>();
    preview->_image = picture;
    preview->_background = S::kCard;

    // Comes to -230 - 30 - 640 - 40 = -940 from the card's top. The Range row follows at -1040,
    // Power at -1150 and the XP bar at -1270, so a taller preview pushes them down together.
    const float belowPreview = -kHeaderHeight - 30.f - kPreviewSize.y - 40.f;
    engine::Text* level = S::Label("LevelText", card, "Level 1", 64.f, S::kGold);
    level->rectTransform()->setSizeDelta({600.f, 86.f});
    S::Pin(level->object(), {0.5f, 1.f}, {0.f, belowPreview});
    engine::Text* rangeNow = nullptr;
    engine::Text* rangeNext = nullptr;
    engine::Text* powerNow = nullptr;
    engine::Text* powerNext = nullptr;
    StatRow(card, "Range", belowPreview - 100.f, rangeNow, rangeNext);
    StatRow(card, "Power", belowPreview - 210.f, powerNow, powerNext);

    engine::Image* fill = S::FillBar("XpBar", card, {620.f, 56.f}, S::kPink);
    // FillBar returns the fill, but the part to place is the track around it. The count goes on
    // the track as well, so it spans the whole bar.
    engine::Object* track = fill->object().parent();
    S::Pin(*track, {0.5f, 1.f}, {0.f, belowPreview - 330.f});
    engine::Text* progress = S::Label("ProgressText", track, "0/7", 40.f);
    progress->rectTransform()->stretchToParent();

    engine::Button* equip =
        S::PillButton("EquipButton", card, Game::UI::FamilyInfoMenu::EQUIP, {460.f, 150.f}, S::kGreen);
    S::Pin(equip->object(), {0.5f, 0.f}, {0.f, 50.f});
    // The label and the face are looked up by child name. Without them the label link is null or
    // the face links stay unset, and the rest is still built.
    engine::Object* equipText = equip->object().findChild("Text");

    menu->_nameText = name;
    menu->_preview = preview;
    menu->_levelText = level;
    menu->_rangeValueText = rangeNow;
    menu->_rangeUpgradeValueText = rangeNext;
    menu->_powerValueText = powerNow;
    menu->_powerUpgradeValueText = powerNext;
    menu->_progressImage = fill;
    menu->_progressText = progress;
    menu->_equipButton = equip;
    menu->_equipButtonText = equipText ? equipText->getComponent<engine::Text>() : nullptr;
    if (engine::Object* face = equip->object().findChild("Face")) {
        menu->_equipButtonFace = face->getComponent<engine::Image>();
        // The colour the button was built with above; change the two together.
        menu->_equipButtonColor = S::kGreen;
    }
    menu->_closeButton = close;
    menu->basics.Body = body;
    menu->basics.TransitionIn = BrannicTools::Menus::Transitions::Transition::Load("ScreenPopIn");
    menu->basics.TransitionOut = BrannicTools::Menus::Transitions::Transition::Load("ScreenFadeOut");
    // Wakes the components now that the links are in place, so new settings belong above this
    // line.
    root.setActive(true);
    return &root;
}

void FamilyInfoMenuTemplate::Register(engine::Engine& engine) {
    engine.templates().add(NAME, &FamilyInfoMenuTemplate::Build);
}

}  // namespace app
