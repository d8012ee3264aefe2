#pragma once

namespace engine {
class Engine;
class Object;
}  // namespace engine

namespace app {

// The family info screen's template (FamilyInfoMenu): a card over a dim with a header in the family's colour
// (its name, rarity badge and a close button), the live preview of the family at play, its level, range and
// power now and after the next upgrade, its XP bar and the equip button.
class FamilyInfoMenuTemplate {
  public:
    static constexpr const char* NAME = "FamilyInfoMenu";
    // Over the home screen's tab bar and the settings banner: the screen asks for an answer first.
    static constexpr int kSortingOrder = 27;

    static void Register(engine::Engine& engine);
    static engine::Object* Build(engine::Object* parent);
};

}  // namespace app
