#pragma once
#include <glm/vec3.hpp>

namespace engine {
class Engine;
class Object;
class Scene;
}  // namespace engine

namespace Game {
class GameDatabase;
}

namespace app {

// The "Game" scene as an editor would have laid it out, loaded beside the start scene for every level:
//
//   Main Camera      Camera, CameraBrain, CameraManager (made once: the camera manager stays for the run)
//   VCam_mainmenu    the home view, in perspective, over the enemy and the squad below the playfield
//   VCam_inventory   the squad view, closer on the squad
//   VCam_gameplay    the play view; in perspective it frames the playfield as the flat view does
//   Backdrop         the level's backdrop art, kept covering the view (BackdropFit)
//   PredictionManager, Enemy with its AttractionZone, Thrower (the throwing line)
//   Squad            three display anchors with a world canvas: "Mission n" and each blob's level
//   GameManager      the rules, with the music and jingles
//   GameScene        the scene's content, linked to all of the above
class GameSceneAuthoring {
  public:
    static constexpr const char* kName = "Game";
    static constexpr glm::vec3 kEnemyPosition{0.f, 2.f, 0.f};
    static constexpr glm::vec3 kThrowerPosition{0.f, -6.f, 0.f};
    // The play view shows this many world units above and below its centre.
    static constexpr float kPlayHalfHeight = 8.f;
    static constexpr float kFieldOfView = 60.f;

    // Registers the scene and the templates its objects come from (enemy, blobs).
    static void Register(engine::Engine& engine);
    static void Populate(engine::Scene& scene);
};

}  // namespace app
