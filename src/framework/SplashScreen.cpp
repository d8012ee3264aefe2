#include "framework/SplashScreen.h"

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"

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
    StopDrawingCovered();
    co_await engine::WaitSeconds{splashDuration};
    if (engine::Object* splash = _splash.get()) splash->setActive(false);
    DrawCoveredAgain();
    _showing = false;
    if (atEnd) atEnd();
}

void SplashScreen::StopDrawingCovered() {
    const engine::Canvas* own = getComponent<engine::Canvas>();
    if (!_coversScreen || !own) return;
    for (engine::Canvas* canvas : engine().findObjectsOfType<engine::Canvas>()) {
        // Overlay canvases draw after the cameras' and in sorting order: those below the splash's.
        if (canvas == own || !canvas->isRootCanvas() ||
            canvas->renderMode() != engine::RenderMode::ScreenSpaceOverlay ||
            canvas->sortingOrder() >= own->sortingOrder())
            continue;
        canvas->setEnabled(false);
        _covered.emplace_back(canvas);
    }
}

void SplashScreen::DrawCoveredAgain() {
    for (const engine::Ref<engine::Canvas>& covered : _covered)
        if (engine::Canvas* canvas = covered.get()) canvas->setEnabled(true);
    _covered.clear();
}

void SplashScreen::OnDestroy() {
    DrawCoveredAgain();  // gone while showing: what it covered must not stay hidden
    Singleton::OnDestroy();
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
