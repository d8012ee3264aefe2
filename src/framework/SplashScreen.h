#pragma once

#include <functional>
#include <vector>

#include "core/Singleton.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Canvas;
class Object;
}  // namespace engine

namespace BrannicFramework {

// The picture shown once at boot, before the boot sequence starts. It stays until the first game load
// destroys it; the wait uses game time like the rest of the boot.
class SplashScreen : public BrannicTools::Core::Singleton<SplashScreen> {
  public:
    // Shows the splash for splashDuration and then calls atEnd; calls it at once when this platform shows no
    // splash. atEnd may be empty.
    void Show(std::function<void()> atEnd);
    // Destroys the splash's object, when there is one.
    static void Dispose();
    // The bootstrapper's hook: shows the running splash screen, false when there is none.
    static bool ShowIfExists(std::function<void()> atEnd);

    void EnableSplashScreen(bool value) { _useForAndroid = value; }
    bool IsShowing() const { return _showing; }

    // Authored.
    void SetSplash(engine::Object* splash) { _splash = splash; }
    engine::Object* Splash() const { return _splash.get(); }
    bool _useForAndroid = false;
    bool _useForIos = true;
    float splashDuration = 1.0f;
    // The picture covers the whole screen opaquely: the overlay canvases under it (the loading screen
    // waiting at boot) are not drawn while it shows, since nothing of them could be seen.
    bool _coversScreen = false;

    void OnDestroy() override;

  private:
    engine::Routine ShowRoutine(std::function<void()> atEnd);
    void StopDrawingCovered();
    void DrawCoveredAgain();

    engine::Ref<engine::Object> _splash;
    bool _showing = false;
    std::vector<engine::Ref<engine::Canvas>> _covered;  // switched off while the splash shows
};

}  // namespace BrannicFramework
