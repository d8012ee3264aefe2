#include "engine/platform/ApplicationSettings.h"

#include <SDL.h>

namespace engine {

void ApplicationSettings::setSleepTimeout(int timeout) {
    _sleepTimeout = timeout;
    // Headless runs have no video subsystem: there is no screen to keep awake.
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
    if (timeout == NEVER_SLEEP) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

}  // namespace engine
