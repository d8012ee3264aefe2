/*
 * Runs the victory screen from the gauge to one of its two exits. The start of a show hides both
 * buttons, sends the shards flying and, after a delay, has the gauge add its step; the gauge's
 * update event then shows one button, first preparing a capsule if the gauge is full. The button
 * listeners live from the end of the show to the end of the hide. One exit restarts the level, the
 * other grants the capsule's XP and opens it.
 */
#include "screens/MenuVictory.h"

#include <algorithm>

#include "core/Haptics.h"
#include "engine/core/Engine.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/capsule/CapsuleManager.h"
#include "game/level/GameManager.h"
#include "game/level/LevelReload.h"
#include "menus/feedback/UiFeedback.h"
#include "progression/InventoryRecords.h"
#include "save/PlayerSave.h"
#include "save/SaveLimits.h"
#include "save/SaveMaster.h"
#include "screens/FillBox.h"

namespace Game::UI {
namespace {

using BrannicTools::Core::Haptics;

void ShowButton(engine::Button* button, bool shown) {
    if (button) button->object().setActive(shown);
}

}  // namespace

void MenuVictory::SetLinks(Links links) {
    // Released before the links change, because ListenToGauge() returns early when there is no box
    // and would leave the old one connected.
    _gaugeConnection.release();
    _links = std::move(links);
    ListenToGauge();
}

void MenuVictory::ListenToGauge() {
    FillBox* box = _links.fillBox.get();
    if (!box) return;
    _gaugeConnection.release();
    _gaugeConnection =
        box->OnFillBoxUpdated.connect(lifetime(), [this](float fill) { OnFillBoxUpdated(fill); });
}

void MenuVictory::OnDestroy() {
    _gaugeConnection.release();
}

void MenuVictory::OnShowStart() {
    Menu::OnShowStart();
    ShowButton(_links.nextButton.get(), false);
    ShowButton(_links.openButton.get(), false);
    FillBox* box = _links.fillBox.get();
    if (!box) return;
    box->Init(_shards);
    // The target is worked out from the fill as it stands now; the gauge itself gets the step only
    // kGaugeDelay later, in the call below.
    PlayShardsIntoGauge(FillBox::StepTarget(box->CurrentFillAmount(), kGaugeStep));
    const engine::Ref<FillBox> gauge(box);
    engine()
        .tweens()
        .delayedCall(kGaugeDelay,
                     [gauge] {
                         if (gauge) gauge->UpdateFillAmount(kGaugeStep);
                     })
        .setUpdate(true)
        .link(lifetime());
}

void MenuVictory::PlayShardsIntoGauge(float fill) {
    using BrannicTools::Menus::Animations::UiFeedback;
    UiFeedback* layer = UiFeedback::Instance();
    engine::RectTransform* target = _links.gaugeTarget.get();
    // The flight is only decoration: without the layer, a link or any shards it is skipped, and
    // the gauge still takes its step.
    if (!layer || !target || !_links.shardsSource || !_links.shardsCollect || _shards <= 0) return;
    const float x = std::clamp(fill, 0.f, 1.f);
    // Anchors are fractions of the parent, so a fill of 0.33 pins the target a third of the way
    // along at mid height, and the zero offset keeps it on that point.
    target->setAnchors({x, 0.5f}, {x, 0.5f});
    target->setAnchoredPosition({0.f, 0.f});
    layer->Collect.Play(static_cast<float>(_shards), _links.shardsSource.get(), target, _links.shardsCollect);
}

void MenuVictory::OnShowEnd() {
    Menu::OnShowEnd();
    // Clears both connections even if a link is now empty, since the assignment below would then
    // be skipped and the old listener kept.
    RemoveButtonListeners();
    if (engine::Button* next = _links.nextButton.get())
        _nextClick = next->onClick.connect(lifetime(), [this] { End(); });
    if (engine::Button* open = _links.openButton.get())
        _openClick = open->onClick.connect(lifetime(), [this] { Open(); });
}

void MenuVictory::OnHideEnd() {
    Menu::OnHideEnd();
    RemoveButtonListeners();
}

// Only the screen's own listeners: the buttons' animations listen too.
void MenuVictory::RemoveButtonListeners() {
    _nextClick.release();
    _openClick.release();
}

void MenuVictory::OnFillBoxUpdated(float fill) {
    // Neither branch hides a button: the one not chosen stays hidden only because OnShowStart()
    // hid both.
    if (fill >= 1.f) {
        // The stands are prepared now, before the rewards are granted: the show starts from the XP the
        // families had before this capsule.
        if (Game::CapsuleManager* capsules = Game::CapsuleManager::Instance()) {
            _nextCapsuleData = capsules->GetNextCapsuleData();
            capsules->Init(*_nextCapsuleData);
        } else {
            // Without a capsule area there are no stands to prepare, but Open() still needs the
            // data for the XP it grants.
            _nextCapsuleData = Game::CapsuleManager::GenerateRandomCapsuleData();
        }
        ShowButton(_links.openButton.get(), true);
    } else {
        ShowButton(_links.nextButton.get(), true);
    }
}

void MenuVictory::End() {
    Hide();
    Haptics::PlayHaptic(Haptics::HapticsType::Selection);
    if (Game::GameManager* manager = Game::GameManager::Instance()) {
        manager->RestartGame();
    } else {
        Game::LevelReload::Start();
    }
}

void MenuVictory::Open() {
    Hide();
    Haptics::PlayHaptic(Haptics::HapticsType::Selection);
    using BrannicTools::Core::Save::PlayerSave;
    // The reward is granted and written before the show or the reload below begins, so it does not
    // wait for the player to watch the show to its end.
    if (PlayerSave* save = BrannicTools::Core::Save::SaveMaster::GetSave<PlayerSave>()) {
        using BrannicTools::Core::Save::SaveLimits;
        save->OpenedCapsules = SaveLimits::Incremented(save->OpenedCapsules, SaveLimits::MAX_COUNT);
        if (_nextCapsuleData) {
            using Game::InventoryRecords;
            save->AddXp({InventoryRecords::ToSave(_nextCapsuleData->Bomb1()),
                         InventoryRecords::ToSave(_nextCapsuleData->Bomb2()),
                         InventoryRecords::ToSave(_nextCapsuleData->Bomb3())});
        }
        static_cast<void>(save->Save());
    }
    if (Game::CapsuleManager* capsules = Game::CapsuleManager::Instance()) {
        capsules->OpenCapsule();
    } else {
        Game::LevelReload::Start();
    }
}

}  // namespace Game::UI
