#include "framework/SplashScreen.h"

#include "engine/core/Object.h"

namespace BrannicFramework {

void SplashScreen::Show(std::function<void()> atEnd) {
    // Desktop builds follow the switch of the platform the game shipped on first.
    if (!_useForAndroid) {
        if (atEnd) atEnd();
        return;
    }
    startRoutine(ShowRoutine(std::move(atEnd)));
}

engine::Routine SplashScreen::ShowRoutine(std::function<void()> atEnd) {
    _showing = true;
    if (engine::Object* splash = _splash.get()) splash->setActive(true);
    co_await engine::WaitSeconds{splashDuration};
    if (engine::Object* splash = _splash.get()) splash->setActive(false);
    _showing = false;
    if (atEnd) atEnd();
}

void SplashScreen::Dispose() {
    if (SplashScreen* splash = Instance()) splash->object().destroy();
}

bool SplashScreen::ShowIfExists(std::function<void()> atEnd) {
    SplashScreen* splash = Instance();
    if (!splash) return false;
    splash->Show(std::move(atEnd));
    return true;
}

}  // namespace BrannicFramework
