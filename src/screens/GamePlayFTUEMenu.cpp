/*
 * Guides a first throw with hints and two hands, then slides through three pages. Init resets the
 * screen each time it is shown; calls to HintAim, HintRelease, HideAim and TutoMerge then move it
 * along, and the page buttons lead through TutoNext1 and TutoNext2 to TutoStart, which reports the
 * end and hides the screen. The marker and the hands are placed by projecting world positions onto
 * the canvas, so they depend on a camera and on the thrower being there.
 */
#include "screens/GamePlayFTUEMenu.h"

#include "camera/CameraManager.h"
#include "core/Haptics.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/blob/Blob.h"
#include "game/level/GameManager.h"
#include "game/player/PlayerController.h"
#include "menus/feedback/UiTutorialHand.h"
#include "screens/AnchoredMove.h"

namespace Game::UI {

namespace {

using BrannicTools::Core::Haptics;

void SetActive(const engine::Ref<engine::Object>& object, bool active) {
    if (engine::Object* o = object.get()) o->setActive(active);
}

void SetActive(const engine::Ref<engine::RectTransform>& rect, bool active) {
    if (engine::RectTransform* r = rect.get()) r->object().setActive(active);
}

bool IsActive(const engine::Ref<engine::Object>& object) {
    return object && object->activeSelf();
}

// Null while there is no game manager; the point methods below then return false and their callers
// leave things where they are.
PlayerController* Thrower() {
    GameManager* manager = GameManager::Instance();
    return manager ? manager->Spawner() : nullptr;
}

}  // namespace

void GamePlayFTUEMenu::Awake() {
    Menu::Awake();
    // Provided in Awake rather than on show, because ShowTutorial is itself reached through one of
    // these services.
    engine().services().provide<Game::LevelTutorial>(this);
    engine().services().provide<Game::ThrowTutorial>(this);
}

void GamePlayFTUEMenu::OnDestroy() {
    // Only ours to take back: a newer tutorial screen may have taken the services since.
    if (engine().services().get<Game::LevelTutorial>() == this)
        engine().services().provide<Game::LevelTutorial>(nullptr);
    if (engine().services().get<Game::ThrowTutorial>() == this)
        engine().services().provide<Game::ThrowTutorial>(nullptr);
    stopRoutine(_hand1Loop);
    _slideOut.kill();
    _slideIn.kill();
    Menu::OnDestroy();
}

void GamePlayFTUEMenu::ShowTutorial() {
    Show();
}

void GamePlayFTUEMenu::OnShowStart() {
    Menu::OnShowStart();
    Init();
}

void GamePlayFTUEMenu::OnHideStart() {
    Menu::OnHideStart();
    // The first hand's loop doesn't end by itself when the screen hides, so it is stopped here.
    HideHand1();
    HideHand2();
}

void GamePlayFTUEMenu::Init() {
    const engine::Ref<GamePlayFTUEMenu> self(this);
    const auto bind = [&](engine::Button* button, engine::Connection& connection,
                          void (GamePlayFTUEMenu::*action)()) {
        if (!button) return;
        // Init runs on every show; without removing the old connection, a replayed tutorial would
        // run the action twice for one press.
        button->onClick.remove(connection);
        connection = button->onClick.add(lifetime(), [self, action] {
            if (GamePlayFTUEMenu* menu = self.get()) (menu->*action)();
        });
    };
    bind(_links.next1.get(), _next1Click, &GamePlayFTUEMenu::TutoNext1);
    bind(_links.next2.get(), _next2Click, &GamePlayFTUEMenu::TutoNext2);
    bind(_links.start.get(), _startClick, &GamePlayFTUEMenu::TutoStart);

    SetActive(_links.tutoStartGo, true);
    SetActive(_links.startStep1, true);
    _hintStep = 0;
    // A tutorial shown again (the level replayed) starts from its beginning.
    for (const auto* step : {&_links.startStep12, &_links.startStep13, &_links.startStep14,
                             &_links.startStep15, &_links.startStep2, &_links.tutoMergeGo})
        SetActive(*step, false);
    SetActive(_links.aim, true);
    // The slides are stopped before the pages are put back, or one still running would push its
    // page away again. SlidePages leaves pages off to the side, hence the reset of x to 0.
    _slideOut.kill();
    _slideIn.kill();
    for (const auto* page : {&_links.mergeStep1, &_links.mergeStep2, &_links.mergeStep3}) {
        if (engine::RectTransform* rect = page->get()) {
            rect->setAnchoredPosition({0.f, rect->anchoredPosition().y});
            rect->object().setActive(page == &_links.mergeStep1);
        }
    }
    HideHand2();
    ShowHand1();
    // Places the marker now instead of leaving it at its old spot until the next regular call.
    LateUpdate();
}

void GamePlayFTUEMenu::HintAim() {
    const engine::Ref<engine::Object>* steps[] = {&_links.startStep1, &_links.startStep12,
                                                  &_links.startStep13, &_links.startStep14,
                                                  &_links.startStep15};
    // Four calls go through the five hints: the first swaps startStep1 for startStep12, the fourth
    // brings up startStep15 and sets the step to 4, and later calls do nothing.
    if (_hintStep < 0 || _hintStep > 3) return;
    SetActive(*steps[_hintStep], false);
    SetActive(*steps[_hintStep + 1], true);
    ++_hintStep;
}

void GamePlayFTUEMenu::HintRelease() {
    // Asked every frame while the blob waits on the marker: the hand keeps its tapping rhythm.
    if (IsActive(_links.startStep2)) return;
    // The release can come at any aim hint, so all five are switched off instead of only the
    // current one.
    for (const auto* step : {&_links.startStep1, &_links.startStep12, &_links.startStep13,
                             &_links.startStep14, &_links.startStep15})
        SetActive(*step, false);
    SetActive(_links.startStep2, true);
    HideHand1();
    ShowHand2();
}

void GamePlayFTUEMenu::HideAim() {
    SetActive(_links.aim, false);
    // Also lets HintRelease work again, since it returns early while this step is active.
    SetActive(_links.startStep2, false);
    HideHand2();
}

void GamePlayFTUEMenu::TutoMerge() {
    SetActive(_links.tutoStartGo, false);
    SetActive(_links.tutoMergeGo, true);
}

// Pushes one page out to the left while the next comes in from the right. With a width of 1080,
// the new page starts at x = 1080 and moves to 0 as the old one moves to -1080; equal time and
// easing keep them side by side.
void GamePlayFTUEMenu::SlidePages(engine::RectTransform* from, engine::RectTransform* to) {
    if (!from || !to) return;
    to->object().setActive(true);
    const float width = to->rect().width;
    to->setAnchoredPosition({width, to->anchoredPosition().y});
    _slideOut = AnchoredMove::ToX(from, -width, kPageSlideSeconds, engine::Ease::InOutCubic);
    _slideIn = AnchoredMove::ToX(to, 0.f, kPageSlideSeconds, engine::Ease::InOutCubic);
}

void GamePlayFTUEMenu::TutoNext1() {
    SlidePages(_links.mergeStep1.get(), _links.mergeStep2.get());
    Haptics::PlayHaptic(Haptics::HapticsType::Selection);
}

void GamePlayFTUEMenu::TutoNext2() {
    SlidePages(_links.mergeStep2.get(), _links.mergeStep3.get());
    Haptics::PlayHaptic(Haptics::HapticsType::Selection);
}

void GamePlayFTUEMenu::TutoStart() {
    // Listeners run before the screen starts to hide.
    onFtueFinished.invoke();
    Hide();
    Haptics::PlayHaptic(Haptics::HapticsType::Selection);
}

// Leaves the point untouched when it returns false, so callers must check the result before using
// it.
bool GamePlayFTUEMenu::CanvasPoint(glm::vec3 world, glm::vec2& point) const {
    engine::Camera* camera = nullptr;
    if (auto* cameras = BrannicTools::CameraManager::CameraManager::Instance()) camera = cameras->Camera();
    if (!camera) camera = engine::Camera::main(engine());
    const engine::Object* area = _links.tutoStartGo.get();
    const auto* rect = area ? area->getComponent<engine::RectTransform>() : nullptr;
    if (!camera || !rect) return false;
    // The viewport runs from 0 to 1 on both axes, so (0.5, 0.25) on a 1080 by 1920 area becomes
    // (540, 480).
    point = glm::vec2(camera->worldToViewportPoint(world)) * rect->size();
    return true;
}

bool GamePlayFTUEMenu::BlobPoint(glm::vec2& point) const {
    const PlayerController* thrower = Thrower();
    if (!thrower) return false;
    const Blob* blob = thrower->CurrentBlob();
    // Between blobs the thrower's own position stands in, so the hand still has a place to start
    // from.
    return CanvasPoint(blob ? blob->transform().position() : thrower->transform().position(), point);
}

bool GamePlayFTUEMenu::MarkerPoint(glm::vec2& point) const {
    const PlayerController* thrower = Thrower();
    if (!thrower) return false;
    // The middle of the window the thrower accepts the guided throw in, on its throwing line.
    glm::vec3 marker = thrower->transform().position();
    // The window starts at the target x and extends to the right: with a target of 1 and a window
    // of 0.4, the marker would stand at 1.2. The other two coordinates stay the thrower's.
    marker.x = thrower->TargetFtueBlobPosition().x + PlayerController::kFtueWindow * 0.5f;
    return CanvasPoint(marker, point);
}

void GamePlayFTUEMenu::LateUpdate() {
    glm::vec2 marker;
    if (!MarkerPoint(marker)) return;
    if (engine::RectTransform* aim = _links.aim.get()) {
        // Anchored to the bottom-left corner, the origin CanvasPoint measures from; with other
        // anchors the same numbers would land elsewhere.
        aim->setAnchors({0.f, 0.f}, {0.f, 0.f});
        aim->setAnchoredPosition(marker);
    }
    // Only the second hand is pinned to the marker each frame; the first is moved by its own
    // routine, and a teleport here would break its slide.
    if (auto* hand = _links.hand2.get(); hand && hand->IsShowing()) hand->Teleport(marker);
}

void GamePlayFTUEMenu::ShowHand1() {
    // Stops an earlier loop first, so that two routines never move the same hand.
    stopRoutine(_hand1Loop);
    if (!_links.hand1) return;
    _hand1Loop = startRoutine(Hand1Loop());
}

void GamePlayFTUEMenu::HideHand1() {
    // The loop is stopped before the hand is hidden, or its next round would show the hand again.
    stopRoutine(_hand1Loop);
    _hand1Loop = {};
    if (auto* hand = _links.hand1.get()) {
        hand->StopFollow();
        hand->HideInstantly();
    }
}

void GamePlayFTUEMenu::ShowHand2() {
    auto* hand = _links.hand2.get();
    // A hand already showing is left alone, so its tapping doesn't start over.
    if (!hand || hand->IsShowing()) return;
    glm::vec2 marker;
    // Moved before it is shown, so it doesn't appear at its previous place first.
    if (MarkerPoint(marker)) hand->Teleport(marker);
    hand->Show();
    hand->LoopTap(kReleaseTapDelay, 0.2f);
}

void GamePlayFTUEMenu::HideHand2() {
    if (auto* hand = _links.hand2.get()) hand->HideInstantly();
}

// Repeats the drag gesture until the routine is stopped or the hand is gone. The hand is looked up
// again after each wait, because the screen or the hand may have been destroyed meanwhile. Apart
// from the opening fade, a round lasts 0.35 + 1.45 + 0.45 = 2.25 seconds.
engine::Routine GamePlayFTUEMenu::Hand1Loop() {
    const engine::Ref<GamePlayFTUEMenu> self(this);
    const auto hand = [self] { return self ? self->_links.hand1.get() : nullptr; };
    while (hand()) {
        glm::vec2 from, to;
        // Until both ends are known, it tries again each frame; without the wait, this loop would
        // never give control back.
        if (!BlobPoint(from) || !MarkerPoint(to)) {
            co_await engine::NextFrame{};
            continue;
        }
        // Finger down on the blob, a slide to the marker, and the finger lifted there.
        hand()->Teleport(from);
        hand()->Show();
        co_await engine::WaitRealSeconds{BrannicTools::Menus::Animations::UiTutorialHand::FADE_DURATION};
        if (!hand()) co_return;
        hand()->Hold(true);
        co_await engine::WaitRealSeconds{kHandPressSeconds};
        // The marker is read again, as the view may have moved during the fade and the press.
        if (!hand() || !MarkerPoint(to)) co_return;
        hand()->MoveTo(to, kHandSlideSeconds);
        // Covers the slide and a short rest on the marker, so the finger lifts only after it has
        // arrived.
        co_await engine::WaitRealSeconds{kHandSlideSeconds + kHandPressSeconds};
        if (!hand()) co_return;
        hand()->Hold(false);
        hand()->Hide();
        co_await engine::WaitRealSeconds{kHandRestSeconds};
    }
}

}  // namespace Game::UI
