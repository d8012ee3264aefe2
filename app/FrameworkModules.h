#pragma once

#include <string>
#include <vector>

namespace engine {
class Engine;
class Object;
}  // namespace engine

namespace app {

// The framework modules of the start scene as an editor would have authored them: one object template per
// module, instantiated at boot in the order the framework settings list them.
//
//   LoaderManager        the content loader; levels are instantiated under it
//   MenuManager          the menu registry, with the game's screen templates
//   TouchInputHandler    ticks the touch manager while input is on
//   SceneLoadingScreen   backdrop, title, three blobs and the progress bar (sorting 900)
//   Transitioner         the colour fade over everything but the splash (sorting 950)
//   SplashScreen         the title card shown for a second at boot (sorting 1000)
class FrameworkModules {
  public:
    static constexpr int kLoadingSorting = 900;
    static constexpr int kTransitionerSorting = 950;
    static constexpr int kSplashSorting = 1000;

    // Registers every module template not registered yet; the menu manager builds menus from the given
    // screen templates.
    static void Register(engine::Engine& engine, std::vector<std::string> menuTemplates = {});

  private:
    static engine::Object* LoaderManager(engine::Object* parent);
    static engine::Object* MenuManager(engine::Object* parent, const std::vector<std::string>& menuTemplates);
    static engine::Object* TouchInputHandler(engine::Object* parent);
    static engine::Object* LoadingScreen(engine::Object* parent);
    static engine::Object* Transitioner(engine::Object* parent);
    static engine::Object* SplashScreen(engine::Object* parent);
};

}  // namespace app
