#pragma once

namespace engine {
class Engine;
}

namespace Game {

// The render layer of the capsule area: only the capsule camera shows it, so the capsule, its stands and the
// rewarded blobs never appear in the play view, and nothing of play appears in the show.
class CapsuleLayer {
  public:
    static constexpr int kIndex = 10;
    static constexpr const char* NAME = "Capsule";

    // The layer's index in the engine's table, naming it first when needed.
    static int Index(engine::Engine& engine);
};

}  // namespace Game
