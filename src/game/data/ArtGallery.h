#pragma once
#include <string>

namespace engine {
class RenderContext;
class Resources;
}  // namespace engine

namespace Game {

// A labelled review sheet of the game's art: every blob body of every family and level with each of its
// faces, the enemy face atlas with the cells the enemy reads marked, every crater decal, the effect sprites,
// the enemy skins and the backdrops. `blobsiege --headless --gallery FILE.png` writes it; it draws
// off-screen, so it needs no display.
class ArtGallery {
  public:
    static constexpr int WIDTH = 1440;
    static constexpr int HEIGHT = 2040;

    // Draws the sheet on a target of at least WIDTH × HEIGHT pixels.
    static void Draw(engine::RenderContext& context);
    // Renders the sheet from the assets and writes it as a PNG; false (logged) when it cannot.
    static bool Render(const engine::Resources& resources, const std::string& file);
    // The same on the assets found as the game finds them (assetsDir, when not empty, overrides); the process
    // exit code.
    static int Run(const std::string& assetsDir, const std::string& file);
};

}  // namespace Game
