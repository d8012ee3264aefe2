#pragma once

namespace engine {
class JsonObjectWriter;
}

namespace Game::UI {

// The run report's keys of the home screens: "home_screen" (the home screen is shown or showing), and the
// switches in force, "sound" (audio not muted) and "haptics" (haptics on), so a scripted run can tell what
// the player would see and hear at its end.
class HomeScreenReport {
  public:
    HomeScreenReport() = delete;

    static void Write(engine::JsonObjectWriter& root);
};

}  // namespace Game::UI
