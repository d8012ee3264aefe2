/*
 * Keeps the running game and the user save in step for each option. Getters read the save, never
 * the audio or haptics state. Setters apply the change to the game first and store it second, so
 * it takes effect even when there is no save to store it in. Toggles combine the two.
 */
#include "save/GameOptionsService.h"

#include "audio/AudioManager.h"
#include "core/Haptics.h"
#include "save/GameOptionData.h"
#include "save/SaveMaster.h"
#include "save/UserSave.h"

namespace BrannicTools::Core::Save {
namespace {

using Tags = AudioManager::AudioEnums::AudioChannelTags;

// Returns a copy, so changing it does not touch the save; changes go through UpdateAndSave.
GameOptionData Options() {
    const UserSave* save = SaveMaster::GetSave<UserSave>();
    return save ? save->GameOptions : GameOptionData{};
}

// Runs change on the options inside the save and writes the save at once. The result of Save is
// dropped, so callers are not told whether the write succeeded.
template <typename Change>
void UpdateAndSave(Change change) {
    UserSave* save = SaveMaster::GetSave<UserSave>();
    if (!save) return;
    change(save->GameOptions);
    static_cast<void>(save->Save());
}

}  // namespace

bool GameOptionsService::IsSoundMuted() {
    return Options().IsSoundMuted;
}
bool GameOptionsService::IsMusicMuted() {
    return Options().IsMusicMuted;
}
bool GameOptionsService::HapticsEnabled() {
    return Options().HapticsEnabled;
}

// Three tags share one stored switch; a new kind of sound effect channel needs its own line here
// to follow it.
void GameOptionsService::MuteSound(bool value) {
    AudioManager::AudioManager::MuteChannelsByTag(value, Tags::Voice);
    AudioManager::AudioManager::MuteChannelsByTag(value, Tags::UI);
    AudioManager::AudioManager::MuteChannelsByTag(value, Tags::Sfx);
    UpdateAndSave([&](GameOptionData& options) { options.IsSoundMuted = value; });
}

void GameOptionsService::MuteMusic(bool value) {
    AudioManager::AudioManager::MuteChannelsByTag(value, Tags::Music);
    UpdateAndSave([&](GameOptionData& options) { options.IsMusicMuted = value; });
}

void GameOptionsService::EnableHaptics(bool value) {
    Haptics::SetUseHaptics(value);
    UpdateAndSave([&](GameOptionData& options) { options.HapticsEnabled = value; });
}

// Flips the stored option: a stored false calls MuteSound(true) and returns true, the new muted
// state.
bool GameOptionsService::ToggleSound() {
    const bool value = !IsSoundMuted();
    MuteSound(value);
    return value;
}

bool GameOptionsService::ToggleMusic() {
    const bool value = !IsMusicMuted();
    MuteMusic(value);
    return value;
}

bool GameOptionsService::ToggleHaptics() {
    const bool value = !HapticsEnabled();
    EnableHaptics(value);
    return value;
}

}  // namespace BrannicTools::Core::Save
