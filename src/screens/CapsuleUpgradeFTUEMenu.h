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

// The upgrade tutorial that the home screen opens when a family can be upgraded: one panel pointing at the
// squad tab, then, once the squad screen is open, one pointing at the upgrade buttons. The first upgrade ends
// it for good.
class CapsuleUpgradeFTUEMenu : public BrannicTools::Menus::MenuInstance<CapsuleUpgradeFTUEMenu> {
  public:
    static constexpr int kPanels = 2;

    // Authored links: the panels of steps 1 and 2.
    std::array<engine::Ref<engine::CanvasGroup>, kPanels> _steps;
    // The panels' arrows that can be pointed at a control (none where a panel's arrow stays put).
    std::array<engine::Ref<TutorialPointer>, kPanels> _pointers;

    // Points the arrow of a step's panel at `target` (a control whose place depends on the content).
    void PointStepAt(int step, engine::Object* target);

    // Step 1 (the squad screen opened) shows the second panel; step 2 (an upgrade) ends the tutorial.
    void NextStep();
    int Step() const { return _ftueStep; }

  protected:
    void OnShowStart() override;

  private:
    engine::CanvasGroup* Panel(int step) const;

    int _ftueStep = 0;
};

}  // namespace Game::UI
