/*
 * Passes the engine on to the template classes of the home screens, which register themselves, and
 * lists the template names those screens are created by. The two lists are kept in step by hand,
 * and the currency and tutorial classes each contribute two names.
 */
#include "app/HomeScreenAuthoring.h"

#include "app/CurrencyTemplates.h"
#include "app/FamilyInfoMenuTemplate.h"
#include "app/MainMenuTemplate.h"
#include "app/MenuSettingsTemplate.h"
#include "app/SquadMenuTemplate.h"
#include "app/TutorialTemplates.h"

namespace app {

void HomeScreenAuthoring::Register(engine::Engine& engine) {
    MainMenuTemplate::Register(engine);
    MenuSettingsTemplate::Register(engine);
    CurrencyTemplates::Register(engine);
    SquadMenuTemplate::Register(engine);
    FamilyInfoMenuTemplate::Register(engine);
    TutorialTemplates::Register(engine);
}

std::vector<std::string> HomeScreenAuthoring::ScreenTemplateNames() {
    return {MainMenuTemplate::NAME,           MenuSettingsTemplate::NAME, CurrencyTemplates::CURRENCY_MENU,
            CurrencyTemplates::CURRENCY_INFO, SquadMenuTemplate::NAME,    FamilyInfoMenuTemplate::NAME,
            TutorialTemplates::SQUAD,         TutorialTemplates::UPGRADE};
}

}  // namespace app
