#pragma once

namespace engine {
class Engine;
class Object;
}  // namespace engine

namespace app {

// The templates of the home screen's two first-time tutorials: the squad tutorial (SquadFTUEMenu, five
// panels) and the upgrade tutorial (CapsuleUpgradeFTUEMenu, two panels). Each panel is a few words on a
// bubble with an arrow at the control it means; neither screen takes a touch, so the player taps the
// controls themselves.
class TutorialTemplates {
  public:
    static constexpr const char* SQUAD = "SquadFTUEMenu";
    static constexpr const char* UPGRADE = "CapsuleUpgradeFTUEMenu";
    // Over the home and squad screens, under the settings banner and the info screen.
    static constexpr int kSortingOrder = 24;

    static void Register(engine::Engine& engine);
    static engine::Object* BuildSquad(engine::Object* parent);
    static engine::Object* BuildUpgrade(engine::Object* parent);
};

}  // namespace app
