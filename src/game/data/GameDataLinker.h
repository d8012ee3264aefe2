#pragma once
#include <memory>

namespace engine {
class Resources;
}

namespace Game {

class ContentErrors;
class GameDatabase;
struct StagedContent;

// Second half of loading: resolves the names the assets refer to (evolutions, enemies, patterns, materials,
// sounds, art files), checks what only shows across files (each family's 1 → 2 → 3 chain, one blob per family
// and level), and moves the linked assets into a database. A reference to a file that was itself refused is
// not reported again: that file's own line already says what is wrong.
class GameDataLinker {
  public:
    // Null when any error was recorded (by this step or before it).
    static std::unique_ptr<GameDatabase> Link(StagedContent& content, const engine::Resources& resources,
                                              ContentErrors& errors);
};

}  // namespace Game
