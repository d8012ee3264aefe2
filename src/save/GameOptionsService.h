#pragma once

namespace BrannicTools::Core::Save {

// The sound, music and haptics options kept in the user save: each change is applied at once (audio
// channels, haptics) and saved. Without a user save the options read as their defaults and changes only
// apply to the running game.
class GameOptionsService {
  public:
    static bool IsSoundMuted();
    static bool IsMusicMuted();
    static bool HapticsEnabled();

    // Mutes the voice, UI and sound-effect channels.
    static void MuteSound(bool value);
    static void MuteMusic(bool value);
    static void EnableHaptics(bool value);

    // Apply the opposite of the current option; the new value.
    static bool ToggleSound();
    static bool ToggleMusic();
    static bool ToggleHaptics();
};

}  // namespace BrannicTools::Core::Save
