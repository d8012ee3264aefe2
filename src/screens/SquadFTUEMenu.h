#pragma once
#include <array>

#include "engine/core/Ref.h"
#include "menus/MenuInstance.h"

namespace engine {
class CanvasGroup;
class Object;
}  // namespace engine

namespace Game::UI {

class TutorialPointer;

// The squad tutorial that the home screen opens when a new family has joined the inventory: five panels,
// each a few words pointing at the control they mean, that follow the player through the squad screen
// (open it, pick a card, choose its place) and back home to play. It ends only when play is pressed.
class SquadFTUEMenu : public BrannicTools::Menus::MenuInstance<SquadFTUEMenu> {
  public:
    static constexpr int kPanels = 5;

    // Authored links: the panels of steps 1 to 5.
    std::array<engine::Ref<engine::CanvasGroup>, kPanels> _steps;
    // The panels' arrows that can be pointed at a control (none where a panel's arrow stays put).
    std::array<engine::Ref<TutorialPointer>, kPanels> _pointers;

    // Points the arrow of a step's panel at `target` (a control whose place depends on the content).
    void PointStepAt(int step, engine::Object* target);

    // Advances the panels while the tutorial shows (fromHome: the home tab was selected).
    void NextStep(bool fromHome);
    // The tutorial counts as seen from now on (saved) and closes.
    void Finish();
    // The saved half of Finish, for when the tutorial's screen never opened.
    static void MarkShown();

    int Step() const { return _ftueStep; }

  protected:
    void OnShowStart() override;

  private:
    engine::CanvasGroup* Panel(int step) const;
    void PanelOut(int step);
    void PanelIn(int step);

    int _ftueStep = 0;
};

}  // namespace Game::UI
