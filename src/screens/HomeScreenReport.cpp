/*
 * Writes three booleans into the run report, each read at the moment of the call.
 */
#include "screens/HomeScreenReport.h"

#include "audio/AudioManager.h"
#include "core/Haptics.h"
#include "engine/io/JsonObjectWriter.h"
#include "screens/MainMenu.h"
#include "screens/RegisteredMenu.h"

namespace Game::UI {

void HomeScreenReport::Write(engine::JsonObjectWriter& root) {
    // The lookup can give null, and then home_screen is written as false rather than left out.
    const MainMenu* home = RegisteredMenu<MainMenu>();
    root.write("home_screen", home != nullptr && home->IsShownOrAlmost());
    root.write("sound", !BrannicTools::AudioManager::AudioManager::IsMuted());
    root.write("haptics", BrannicTools::Core::Haptics::UseHaptics());
}

}  // namespace Game::UI
