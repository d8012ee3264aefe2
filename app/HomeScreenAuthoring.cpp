#include "app/HomeScreenAuthoring.h"

#include "app/CurrencyTemplates.h"
#include "app/MainMenuTemplate.h"
#include "app/MenuSettingsTemplate.h"

namespace app {

void HomeScreenAuthoring::Register(engine::Engine& engine) {
    MainMenuTemplate::Register(engine);
    MenuSettingsTemplate::Register(engine);
    CurrencyTemplates::Register(engine);
}

std::vector<std::string> HomeScreenAuthoring::ScreenTemplateNames() {
    return {MainMenuTemplate::NAME, MenuSettingsTemplate::NAME, CurrencyTemplates::CURRENCY_MENU,
            CurrencyTemplates::CURRENCY_INFO};
}

}  // namespace app
