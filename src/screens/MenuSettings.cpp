/*
 * Keeps the settings banner, its switches and the player save in step. Each opening closes the
 * banner without animation, loads the switches from the save and connects the handlers, which
 * OnHideStart releases again. A flipped switch takes effect at once and is then stored, through
 * the game manager if there is one and otherwise straight into the save. The banner slides by a
 * routine on unscaled time, so it also moves while the game is paused.
 */
#include "screens/MenuSettings.h"

#include "audio/AudioManager.h"
#include "core/Haptics.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "game/level/GameManager.h"
#include "game/level/LevelReload.h"
#include "menus/animations/AnimationService.h"
#include "menus/animations/AnimationSettings.h"
#include "menus/widgets/MenuButton.h"
#include "menus/widgets/MenuToggleButton.h"
#include "save/PlayerSave.h"
#include "save/SaveMaster.h"
#include "screens/AnchoredMove.h"

namespace Game::UI {
namespace {

using BrannicTools::AudioManager::AudioManager;
using BrannicTools::Core::Haptics;
using BrannicTools::Core::Save::PlayerSave;
using BrannicTools::Core::Save::SaveMaster;
using BrannicTools::Menus::Animations::AnimationService;

PlayerSave* Save() {
    return SaveMaster::GetSave<PlayerSave>();
}

// Without a save the sound counts as on; HapticsState follows the same rule.
bool SoundState() {
    const PlayerSave* save = Save();
    return !save || save->SoundState;
}

bool HapticsState() {
    const PlayerSave* save = Save();
    return !save || save->HapticsState;
}

}  // namespace

void MenuSettings::ApplySavedSettings() {
    if (!SoundState()) AudioManager::MuteAll(true);
    Haptics::SetUseHaptics(HapticsState());
}

void MenuSettings::Start() {
    ApplySavedSettings();
}

void MenuSettings::OnShowStart() {
    Menu::OnShowStart();
    _isOpened = false;
    // A slide left over from the last opening would pull the banner away from the closed position
    // set below.
    if (_bannerMove) stopRoutine(_bannerMove);
    _bannerMove = {};
    if (engine::RectTransform* banner = _bannerTransform.get())
        banner->setAnchoredPosition(_bannerClosedPosition);

    // The old connections go before the switches are set, and each new one is made after its
    // SetIsOn, so loading a saved state cannot reach ToggleSound or ToggleHaptics and be stored as
    // if the player had chosen it.
    Unsubscribe();
    if (auto* button = _openCloseButton.get())
        _openCloseConnection = button->Clicked.connect([this] { OpenClose(); });
    if (auto* sound = _soundToggle.get()) {
        sound->SetIsOn(SoundState());
        _soundConnection = sound->Toggled.connect([this](bool on) { ToggleSound(on); });
    }
    if (auto* haptics = _hapticToggle.get()) {
        haptics->SetIsOn(HapticsState());
        _hapticConnection = haptics->Toggled.connect([this](bool on) { ToggleHaptics(on); });
    }
    ApplySavedSettings();
    if (auto* home = _homeButton.get())
        _homeConnection = home->Toggled.connect([this](bool on) { Home(on); });
}

void MenuSettings::OnHideStart() {
    Menu::OnHideStart();
    Unsubscribe();
}

void MenuSettings::Unsubscribe() {
    _openCloseConnection.release();
    _soundConnection.release();
    _hapticConnection.release();
    _homeConnection.release();
}

// The state flips at the tap, not at the end of the slide, so a tap half-way through turns the
// banner round.
void MenuSettings::OpenClose() {
    _isOpened = !_isOpened;
    const AnimationPtr& animation = _isOpened ? _openAnimation : _closeAnimation;
    if (animation && _openCloseTransform) AnimationService::Play(_openCloseTransform.get(), animation);
    MoveBanner(_isOpened ? _bannerOpenedPosition : _bannerClosedPosition);
}

void MenuSettings::MoveBanner(glm::vec2 to) {
    if (_bannerMove) stopRoutine(_bannerMove);
    _bannerMove = startRoutine(MovingBanner(to));
}

// Starts from where the banner stands, so a reversed slide does not jump, though it still takes
// the full _openCloseTime. At 0.25 of the default 0.5 seconds the curve is read at 0.5. With a
// time of 0 the loop is skipped, which avoids the division, and the banner goes straight to its
// end.
engine::Routine MenuSettings::MovingBanner(glm::vec2 to) {
    engine::RectTransform* banner = _bannerTransform.get();
    if (!banner) co_return;
    const glm::vec2 start = banner->anchoredPosition();
    float elapsed = 0.f;
    while (elapsed < _openCloseTime) {
        banner->setAnchoredPosition(start +
                                    (to - start) * _openCloseCurve.evaluate(elapsed / _openCloseTime));
        co_await engine::NextFrame{};
        elapsed += engine().time().unscaledDeltaTime();
    }
    banner->setAnchoredPosition(to);
}

void MenuSettings::ToggleSound(bool on) {
    AudioManager::MuteAll(!on);
    if (GameManager* game = GameManager::Instance()) {
        game->SaveSoundSettings(on);
    } else if (PlayerSave* save = Save()) {
        save->SoundState = on;
        static_cast<void>(save->Save());
    }
}

void MenuSettings::ToggleHaptics(bool on) {
    Haptics::SetUseHaptics(on);
    if (GameManager* game = GameManager::Instance()) {
        game->SaveHapticsSettings(on);
    } else if (PlayerSave* save = Save()) {
        save->HapticsState = on;
        static_cast<void>(save->Save());
    }
}

// The button is a toggle widget used as a plain push button, so its state is ignored and either
// flip starts the reload.
void MenuSettings::Home(bool /*on*/) {
    LevelReload::Start();
}

void MenuSettings::SetMainMenuVersion() {
    SetVersion(kMainMenuY, false);
}

void MenuSettings::SetGameplayVersion() {
    SetVersion(kGameplayY, true);
}

// Shared by both versions: the banner moves to y, -200 on the home screen or -350 in play, and the
// home button and its separator are shown only in play.
void MenuSettings::SetVersion(float y, bool gameplay) {
    AnchoredMove::ToY(_positionTransform.get(), y, kVersionMoveSeconds, engine::Ease::OutBack);
    if (auto* home = _homeButton.get()) home->object().setActive(gameplay);
    if (engine::Object* separator = _homeButtonSeparator.get()) separator->setActive(gameplay);
    if (engine::RectTransform* background = _bannerBackground.get()) {
        const float height = gameplay ? _bannerHeightGameplay : _bannerHeightMainMenu;
        // A height of 0, the default, means none was set and leaves the backdrop as it is; the
        // width is kept in either case.
        if (height > 0.f) background->setSizeDelta({background->sizeDelta().x, height});
    }
}

}  // namespace Game::UI
