#pragma once

namespace engine {
class Engine;
class Object;
}  // namespace engine

namespace app {

// The capsule screen's template (CapsuleMenu), drawn through the capsule camera: the title and the rewards
// counter at the top, the tap prompt under the capsule, two and three XP bars that stand below their stands,
// the "NEW!" badge, and the summary panel with its continue button.
class CapsuleMenuTemplate {
  public:
    static constexpr const char* NAME = "CapsuleMenu";
    static constexpr int kSortingOrder = 30;

    static void Register(engine::Engine& engine);
    static engine::Object* Build(engine::Object* parent);
};

}  // namespace app
