#pragma once

namespace engine {
class Engine;
class Object;
}  // namespace engine

namespace app {

// The feedback layer and what it shows, as an editor would have authored them: the layer itself (a
// full-screen canvas above every menu and below the loading screen), the overlay camera the menu manager
// stacks on the game's camera, the invisible point marker, the floating text and image, the shard that
// collect effects send flying, and the tutorial hand with its "Tap" and "Hold" clips.
class FeedbackTemplates {
  public:
    static constexpr const char* LAYER = "UiFeedback";
    static constexpr const char* CAMERA = "ScreenSpaceCamera";
    static constexpr const char* POINT = "FeedbackPoint";
    static constexpr const char* TEXT = "FeedbackText";
    static constexpr const char* IMAGE = "FeedbackImage";
    static constexpr const char* SHARD = "CollectShard";
    static constexpr const char* HAND = "TutorialHand";
    // Above the menus (the result screens draw at 30), below the loading screen.
    static constexpr int kSortingOrder = 60;

    static void Register(engine::Engine& engine);
    // The hand on its own, for screens that point with a hand of their own.
    static engine::Object* Hand(engine::Object* parent);

  private:
    static engine::Object* Layer(engine::Object* parent);
    static engine::Object* Camera(engine::Object* parent);
    static engine::Object* Point(engine::Object* parent);
    static engine::Object* Text(engine::Object* parent);
    static engine::Object* Image(engine::Object* parent);
    static engine::Object* Shard(engine::Object* parent);
};

}  // namespace app
