#pragma once

namespace engine {
class Engine;
class Object;
}  // namespace engine

namespace app {

// The coin counters' templates: CurrencyMenu (a coin pill with its bump and coin bursts), MenuCurrencyInfo (a
// counter that icons fly into) and the flying coin itself. The game has no currency to show yet; the screens
// are registered so a shop or reward can use them.
class CurrencyTemplates {
  public:
    static constexpr const char* CURRENCY_MENU = "CurrencyMenu";
    static constexpr const char* CURRENCY_INFO = "MenuCurrencyInfo";
    static constexpr const char* FLY_IN = "CurrencyFlyIn";
    static constexpr int kSortingOrder = 26;

    static void Register(engine::Engine& engine);
    static engine::Object* BuildCurrencyMenu(engine::Object* parent);
    static engine::Object* BuildCurrencyInfo(engine::Object* parent);
    static engine::Object* BuildFlyIn(engine::Object* parent);
};

}  // namespace app
