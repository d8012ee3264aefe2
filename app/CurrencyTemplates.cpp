/*
 * Builds the two coin displays and the single coin used for fly-ins, and registers all three as
 * templates. Both displays share the pill made by BuildCoinPill and differ in the component that
 * drives it: CurrencyMenu gets a bump animation and two particle bursts, MenuCurrencyInfo the
 * rects it moves and the name of the fly-in template. Each display is assembled while its root is
 * inactive and switched on last.
 */
#include "app/CurrencyTemplates.h"

#include "app/ScreenStyle.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "menus/Body.h"
#include "menus/animations/AnimationPlayer.h"
#include "menus/animations/AnimationSettingsReader.h"
#include "screens/CurrencyMenu.h"
#include "screens/CurrencyObject.h"
#include "screens/MenuCurrencyInfo.h"
#include "screens/UiParticles.h"

namespace app {
namespace {

using S = ScreenStyle;

// Pointers into the built tree, returned together so that each menu can wire the parts to its own
// fields.
struct CoinPill {
    engine::Image* pill = nullptr;
    engine::Image* icon = nullptr;
    engine::Text* count = nullptr;
};

// A coin and its figure on a dark pill at the top left, under the capsule gauge.
CoinPill BuildCoinPill(engine::Object* body) {
    CoinPill coin;
    coin.pill = S::Panel("CoinPill", body, {300.f, 104.f}, S::kPill, 52.f);
    S::Pin(coin.pill->object(), {0.f, 1.f}, {36.f, -180.f});
    coin.icon = S::Icon("Coin", &coin.pill->object(), S::COIN_ICON, {92.f, 92.f});
    S::Pin(coin.icon->object(), {0.f, 0.5f}, {8.f, 0.f});
    coin.count = S::Label("Count", &coin.pill->object(), "0", 56.f, S::kGold);
    // The icon's 92 plus its inset of 8 and the count's 180 plus its inset of 18 use 298 of the
    // pill's 300 units, so neither can grow unless the pill does.
    coin.count->rectTransform()->setSizeDelta({180.f, 90.f});
    S::Pin(coin.count->object(), {1.f, 0.5f}, {-18.f, 0.f});
    return coin;
}

// The two bursts differ in name and gravity; the other settings are shared here.
Game::UI::UiParticles* CoinBurst(const char* name, engine::Object* parent, float gravity) {
    engine::RectTransform* rect = engine::UiBuilder::rect(name, parent, {}, {0.f, 0.f});
    auto* particles = rect->object().addComponent<Game::UI::UiParticles>();
    particles->settings.sprite = S::COIN_ICON;
    particles->settings.burst = 6;
    particles->settings.size = 48.f;
    particles->settings.lifetime = 0.7f;
    particles->settings.gravity = gravity;
    return particles;
}

}  // namespace

engine::Object* CurrencyTemplates::BuildCurrencyMenu(engine::Object* parent) {
    engine::Canvas* canvas = S::MenuCanvas(CURRENCY_MENU, parent, kSortingOrder);
    engine::Object& root = canvas->object();
    // Kept inactive until the fields below are set, so that anything the components do on
    // activation finds them filled.
    root.setActive(false);
    BrannicTools::Menus::Body* body = S::AddBody(root);
    const CoinPill coin = BuildCoinPill(&body->object());
    auto* bump = coin.count->object().addComponent<BrannicTools::Menus::Animations::AnimationPlayer>();
    bump->AnimationToPlay = BrannicTools::Menus::Animations::AnimationSettingsReader::Load("ButtonIdle");
    // Without this the count would bump as soon as the menu is enabled; the menu gets the player
    // to start it itself.
    bump->SetPlayOnEnable(false);

    auto* menu = root.addComponent<Game::UI::CurrencyMenu>();
    menu->basics.Body = body;
    menu->_coinsCount = coin.count;
    menu->_coinsBumpAnimationPlayer = bump;
    Game::UI::UiParticles* won = CoinBurst("CoinsFx", &coin.icon->object(), -300.f);
    // Only the burst for won coins has a target, the icon it also hangs under. The spent burst
    // gets none and four times the gravity, -1200 against -300.
    won->SetTarget(&coin.icon->object());
    menu->_coinsFx = won;
    menu->_coinsSpentFx = CoinBurst("CoinsSpentFx", &coin.icon->object(), -1200.f);
    root.setActive(true);
    return &root;
}

engine::Object* CurrencyTemplates::BuildCurrencyInfo(engine::Object* parent) {
    engine::Canvas* canvas = S::MenuCanvas(CURRENCY_INFO, parent, kSortingOrder);
    engine::Object& root = canvas->object();
    root.setActive(false);
    BrannicTools::Menus::Body* body = S::AddBody(root);
    const CoinPill coin = BuildCoinPill(&body->object());
    auto* menu = root.addComponent<Game::UI::MenuCurrencyInfo>();
    menu->basics.Body = body;
    menu->_valueText = coin.count;
    // Passed by name, not as an object, so the fly-in template must be registered by the time this
    // menu creates a coin.
    menu->_currencyObjectTemplate = FLY_IN;
    menu->_iconTransform = coin.icon->rectTransform();
    menu->_bounceTransform = coin.pill->rectTransform();
    root.setActive(true);
    return &root;
}

// Unlike the two menus, the coin brings no canvas of its own, so its parent has to lie within one.
engine::Object* CurrencyTemplates::BuildFlyIn(engine::Object* parent) {
    engine::Image* coin = S::Icon(FLY_IN, parent, S::COIN_ICON, {72.f, 72.f});
    coin->object().addComponent<Game::UI::CurrencyObject>();
    return &coin->object();
}

void CurrencyTemplates::Register(engine::Engine& engine) {
    engine.templates().add(CURRENCY_MENU, &CurrencyTemplates::BuildCurrencyMenu);
    engine.templates().add(CURRENCY_INFO, &CurrencyTemplates::BuildCurrencyInfo);
    engine.templates().add(FLY_IN, &CurrencyTemplates::BuildFlyIn);
}

}  // namespace app
