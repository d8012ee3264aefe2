/*
 * Builds the house ads as a tree of UI objects: one canvas kept across scene loads, holding a
 * banner strip and two full-screen cards put together from the small helpers at the top. Create
 * switches the canvas object off, adds the provider, builds each piece and stores pointers to the
 * parts the provider works with, then switches the object on again. Some of those parts are looked
 * up by name after they are built, so the object names used here are part of the wiring and not
 * just labels.
 */
#include "app/AdCardsTemplate.h"

#include "app/ScreenStyle.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "services/ads/Advertisement.h"
#include "services/ads/LocalAdProvider.h"

namespace app {
namespace {

using S = ScreenStyle;
using BrannicTools::Monetization::LocalAdProvider;

// The dimmed screen behind a full-screen card; it takes the finger so nothing under the ad is played.
engine::Object* Backdrop(const char* name, engine::Object* root) {
    // The zero size is only a placeholder: stretching ties the rectangle to its parent, so the
    // dimming follows whatever size the canvas has.
    engine::Image* dim = engine::UiBuilder::image(name, root, engine::Color::fromHex(0x0d0a24f0), {0.f, 0.f});
    dim->rectTransform()->stretchToParent();
    dim->setRaycastTarget(true);
    return &dim->object();
}

// The rim is a second panel behind the card, 16 units larger in each direction: an 800 by 1320
// card gets an 816 by 1336 edge, which shows 8 units on each side. The inner panel is returned, so
// content hangs under CardEdge and then Card, the path Create walks later.
engine::Image* Card(engine::Object* backdrop, glm::vec2 size) {
    engine::Image* edge = S::Panel("CardEdge", backdrop, size + glm::vec2(16.f), S::kCardEdge, 72.f);
    return S::Panel("Card", &edge->object(), size, S::kCard, 64.f);
}

// The little "Ad" tag every house ad carries, so nobody takes it for part of the game.
void AdBadge(engine::Object* parent, glm::vec2 anchor, glm::vec2 position) {
    engine::Image* badge = S::Panel("AdBadge", parent, {110.f, 62.f}, S::kGold, 20.f);
    S::Pin(badge->object(), anchor, position);
    S::Label("Text", &badge->object(), "Ad", 40.f, S::kInk);
}

engine::Button* CloseButton(engine::Object* card) {
    engine::Button* close =
        engine::UiBuilder::button("Close", card, "X", {120.f, 120.f}, S::kInk, engine::Color::white());
    // The cast is unchecked and relies on the builder giving the button an Image as its target
    // graphic. A radius of 60 is half the 120 side, which turns the square into a circle.
    static_cast<engine::Image*>(close->targetGraphic())->setCornerRadius(60.f);
    // Pinned to the top right corner, opposite the badge that both cards carry at the top left.
    S::Pin(close->object(), {1.f, 1.f}, {-36.f, -36.f});
    if (engine::Object* label = close->object().findChild("Text"))
        label->getComponent<engine::Text>()->setFontSize(60.f);
    return close;
}

void BlobRow(engine::Object* parent, float y, float size) {
    static constexpr const char* kBlobs[] = {"art/blobs/Fire3.svg", "art/blobs/Water3.svg",
                                             "art/blobs/Plant3.svg"};
    for (int i = 0; i < 3; ++i) {
        // The factor i - 1 runs through -1, 0 and 1, so the middle blob sits at x 0. With size 220
        // the others land at -242 and 242, which leaves a gap of 22 between neighbours.
        engine::Image* blob = S::Icon("Blob", parent, kBlobs[i], {size, size});
        blob->rectTransform()->setAnchoredPosition({(i - 1) * size * 1.1f, y});
    }
}

}  // namespace

engine::Object* AdCardsTemplate::Interstitial(engine::Object* root) {
    engine::Object* backdrop = Backdrop("Interstitial", root);
    engine::Image* card = Card(backdrop, {800.f, 1320.f});
    engine::Object* face = &card->object();
    AdBadge(face, {0.f, 1.f}, {44.f, -44.f});
    S::Label("Title", face, "Blobsiege", 120.f, S::kGold)->rectTransform()->setAnchoredPosition({0.f, 430.f});
    S::Label("Subtitle", face, "Squad Rush", 64.f, S::kSoft)
        ->rectTransform()
        ->setAnchoredPosition({0.f, 325.f});
    // The burst shares y 40 with the blob row, so the blobs stand at its centre. White at 35%
    // opacity keeps the picture's own colours and only weakens them.
    engine::Image* glow = S::Icon("Burst", face, S::BURST, {700.f, 700.f});
    glow->rectTransform()->setAnchoredPosition({0.f, 40.f});
    glow->setColor(engine::Color(1.f, 1.f, 1.f, 0.35f));
    BlobRow(face, 40.f, 220.f);
    S::Label("Tagline", face, "Merge blobs. Carve the beast.", 44.f)
        ->rectTransform()
        ->setAnchoredPosition({0.f, -260.f});
    // Play is a painted panel and not a Button; no click handler is attached to it here. Its text
    // is a sibling and not a child, so moving one means moving the other.
    S::Panel("Play", face, {520.f, 130.f}, S::kGreen, 56.f)
        ->rectTransform()
        ->setAnchoredPosition({0.f, -450.f});
    S::Label("PlayText", face, "Play free", 60.f)->rectTransform()->setAnchoredPosition({0.f, -445.f});
    return backdrop;
}

engine::Object* AdCardsTemplate::Rewarded(engine::Object* root) {
    engine::Object* backdrop = Backdrop("Rewarded", root);
    engine::Image* card = Card(backdrop, {800.f, 1180.f});
    engine::Object* face = &card->object();
    AdBadge(face, {0.f, 1.f}, {44.f, -44.f});
    S::Label("Title", face, "Bonus reward", 92.f, S::kGold)
        ->rectTransform()
        ->setAnchoredPosition({0.f, 350.f});
    engine::Image* capsule = S::Icon("Capsule", face, S::CAPSULE_ICON, {380.f, 380.f});
    capsule->rectTransform()->setAnchoredPosition({0.f, 80.f});
    // The text is only the starting value. Create finds this label by its name and gives it to the
    // provider as rewardedCountdown.
    S::Label("Countdown", face, "Reward in 5", 84.f)->rectTransform()->setAnchoredPosition({0.f, -200.f});
    S::Label("Hint", face, "Watch to the end to earn it", 46.f, S::kSoft)
        ->rectTransform()
        ->setAnchoredPosition({0.f, -305.f});
    BlobRow(face, -440.f, 130.f);
    return backdrop;
}

engine::Object* AdCardsTemplate::Banner(engine::Object* root) {
    // The strip gets no size here; its RectTransform goes to the provider as bannerStrip.
    engine::Image* strip = engine::UiBuilder::image("Banner", root, S::kInk, {0.f, 0.f});
    strip->setRaycastTarget(true);
    engine::Object* object = &strip->object();
    engine::Image* edge = S::Panel("Edge", object, {0.f, 6.f}, S::kGold, 0.f);
    // Anchored from the top left to the top right corner, so in the size delta below x 0 means the
    // full width of the strip and 6 is the height.
    edge->rectTransform()->setAnchors({0.f, 1.f}, {1.f, 1.f});
    edge->rectTransform()->setSizeDelta({0.f, 6.f});
    engine::Image* blob = S::Icon("Blob", object, "art/blobs/Electric2.svg", {110.f, 110.f});
    S::Pin(blob->object(), {0.f, 0.5f}, {40.f, 0.f});
    engine::Text* text =
        S::Label("Text", object, "Blobsiege: new squads every week!", 44.f, engine::Color::white());
    // Between the blob and the badge, shrinking rather than running under either on a narrow screen.
    text->rectTransform()->stretchToParent();
    // Each side keeps 170 free: the blob starts 40 in and is 110 wide, so it ends at 150, and the
    // badge starts 36 in and is 110 wide, so it ends at 146.
    text->rectTransform()->setOffsetMin({170.f, 0.f});
    text->rectTransform()->setOffsetMax({-170.f, 0.f});
    text->setAutoSize(true);
    // The upper bound equals the label's own size, so automatic sizing only ever shrinks the text.
    text->setFontSizeRange(26.f, 44.f);
    AdBadge(object, {1.f, 0.5f}, {-36.f, 0.f});
    return object;
}

engine::Object* AdCardsTemplate::Create(engine::Engine& engine,
                                        const BrannicTools::Monetization::LocalAdSettings& settings) {
    engine::Canvas* canvas = S::MenuCanvas("HouseAds", nullptr, kSorting);
    engine::Object* root = &canvas->object();
    root->dontDestroyOnLoad();
    root->setActive(false);  // the provider wakes once its cards are linked
    auto* provider = root->addComponent<LocalAdProvider>();
    provider->settings = settings;
    provider->cards.banner = Banner(root);
    provider->cards.bannerStrip = provider->cards.banner->getComponent<engine::RectTransform>();
    provider->cards.interstitial = Interstitial(root);
    provider->cards.interstitialClose =
        CloseButton(provider->cards.interstitial->findChild("CardEdge")->findChild("Card"));
    provider->cards.rewarded = Rewarded(root);
    // This path repeats the names given in Card and Rewarded; a rename there has to be made here
    // too.
    engine::Object* rewardedCard = provider->cards.rewarded->findChild("CardEdge")->findChild("Card");
    provider->cards.rewardedClose = CloseButton(rewardedCard);
    provider->cards.rewardedCountdown = rewardedCard->findChild("Countdown")->getComponent<engine::Text>();
    root->setActive(true);

    engine::Object* service = engine.createObject("Advertisement");
    service->addComponent<BrannicTools::Monetization::Advertisement>();
    return root;
}

}  // namespace app
