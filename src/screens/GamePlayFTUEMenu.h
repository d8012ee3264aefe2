#pragma once
#include <glm/vec2.hpp>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/tween/TweenHandle.h"
#include "game/level/LevelTutorial.h"
#include "game/player/ThrowTutorial.h"
#include "menus/MenuInstance.h"

namespace engine {
class Button;
class Object;
class RectTransform;
}  // namespace engine

namespace BrannicTools::Menus::Animations {
class UiTutorialHand;
}

namespace Game::UI {

// The gameplay tutorial of the first level: aim hints until the player lets go of the blob on the marked
// spot, then three pages about merging, then the goal. The aim marker stands where the thrower accepts the
// guided throw; one hand slides from the waiting blob to the marker, the other shows where to let go. It is
// the level's and the thrower's tutorial: it provides itself as both engine services while it lives.
class GamePlayFTUEMenu : public BrannicTools::Menus::MenuInstance<GamePlayFTUEMenu>,
                         public Game::LevelTutorial,
                         public Game::ThrowTutorial {
  public:
    static constexpr float kPageSlideSeconds = 0.5f;
    // The slide the first hand shows, and its pauses.
    static constexpr float kHandSlideSeconds = 1.1f;
    static constexpr float kHandPressSeconds = 0.35f;
    static constexpr float kHandRestSeconds = 0.45f;
    static constexpr float kReleaseTapDelay = 0.8f;

    // Authored links, in the order the tutorial uses them.
    struct Links {
        engine::Ref<engine::Object> tutoStartGo;
        engine::Ref<BrannicTools::Menus::Animations::UiTutorialHand> hand1;
        engine::Ref<BrannicTools::Menus::Animations::UiTutorialHand> hand2;
        engine::Ref<engine::RectTransform> aim;
        engine::Ref<engine::Object> startStep1, startStep12, startStep13, startStep14, startStep15;
        engine::Ref<engine::Object> startStep2;
        engine::Ref<engine::Object> tutoMergeGo;
        engine::Ref<engine::RectTransform> mergeStep1, mergeStep2, mergeStep3;
        engine::Ref<engine::Button> next1, next2, start;
    };
    void SetLinks(Links links) { _links = std::move(links); }
    const Links& GetLinks() const { return _links; }
    int HintStep() const { return _hintStep; }

    // The level's tutorial: shows this screen.
    void ShowTutorial() override;
    // The thrower's hints.
    void HintAim() override;
    void HintRelease() override;
    void HideAim() override;
    void TutoMerge() override;
    // The merge pages' buttons.
    void TutoNext1();
    void TutoNext2();
    void TutoStart();

    void Awake() override;
    void OnDestroy() override;
    void LateUpdate() override;

  protected:
    void OnShowStart() override;
    void OnHideStart() override;

  private:
    void Init();
    void SlidePages(engine::RectTransform* from, engine::RectTransform* to);
    void ShowHand1();
    void HideHand1();
    void ShowHand2();
    void HideHand2();
    // Where a world point is on this screen, in units from its bottom-left corner (null without a camera).
    bool CanvasPoint(glm::vec3 world, glm::vec2& point) const;
    // The waiting blob and the marker on this screen.
    bool BlobPoint(glm::vec2& point) const;
    bool MarkerPoint(glm::vec2& point) const;
    engine::Routine Hand1Loop();

    Links _links;
    int _hintStep = 0;
    engine::RoutineHandle _hand1Loop;
    engine::TweenHandle _slideOut, _slideIn;
    engine::Connection _next1Click, _next2Click, _startClick;
};

}  // namespace Game::UI
