#pragma once
#include <string>

namespace Game::UI {

// The camera moves the home screens make: a blend to one of the named views, and the projection switch that
// goes with play. Both do nothing without a camera manager, so screens also work in scenes without a camera.
class ScreenCamera {
  public:
    ScreenCamera() = delete;

    static void MoveTo(const std::string& managedCamera, float seconds);
    static void SetOrthographic(bool orthographic);
};

}  // namespace Game::UI
