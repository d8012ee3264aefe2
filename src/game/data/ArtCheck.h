#pragma once

namespace engine {
class Resources;
}

namespace Game {

class ContentErrors;

// The art the game draws, checked for --validate: every picture the catalog names must be there (a missing
// one shows as a magenta placeholder in play), and every SVG under art/ must pass the checks the texture
// cache applies before rasterising it (not empty, SVG with a size, not too large or complex).
class ArtCheck {
  public:
    static void Check(const engine::Resources& resources, ContentErrors& errors);
};

}  // namespace Game
