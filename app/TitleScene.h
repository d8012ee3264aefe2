#pragma once

namespace engine {
class Engine;
class Scene;
}  // namespace engine

namespace app {

// A stand-in title screen, drawn with the engine's renderers only: a camera, a glowing backdrop, an
// enemy body with a face, a row of blobs under a dotted aiming line, drifting motes, and the title
// "Blobsiege" drawn by an overlay pass (which goes away with the scene). Used by runs that have no
// game scene to show, and as a smoke test of the whole rendering path.
class TitleScene {
  public:
    static constexpr const char* kName = "Title";

    // Registers the scene under kName; load it like any other scene.
    static void Register(engine::Engine& engine);
    // Builds the scene's objects into scene (what the registered builder does).
    static void Populate(engine::Scene& scene);
};

}  // namespace app
