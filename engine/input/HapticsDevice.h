#pragma once

#include <cstddef>
#include <deque>
#include <string_view>

namespace engine {

// The preset vibration patterns a phone offers. The numbers are the presets' own, so game code can map
// its haptic kinds onto them one to one.
enum class HapticPreset {
    Selection = 0,
    Success = 1,
    Warning = 2,
    Failure = 3,
    LightImpact = 4,
    MediumImpact = 5,
    HeavyImpact = 6,
    RigidImpact = 7,
    SoftImpact = 8,
};

// Plays haptic presets on whatever rumbles: a game controller, else the first SDL haptic device. A desktop
// usually has neither, and headless runs never open one (a run must not depend on the hardware); every
// play is then recorded and logged at debug level, so tests and scripts can still see what the game asked.
class HapticsDevice {
  public:
    // How long the recorded history goes back; older plays are only counted.
    static constexpr std::size_t kHistoryLength = 64;

    // A preset as a rumble: strength in [0, 1] and duration.
    struct Pattern {
        float strength;
        unsigned durationMs;
    };

    // openHardware false keeps SDL out entirely (headless runs, tests).
    explicit HapticsDevice(bool openHardware);
    ~HapticsDevice();
    HapticsDevice(const HapticsDevice&) = delete;
    HapticsDevice& operator=(const HapticsDevice&) = delete;

    bool hasHardware() const { return _controller != nullptr || _haptic != nullptr; }

    void play(HapticPreset preset);

    // Most recent last.
    const std::deque<HapticPreset>& history() const { return _history; }
    std::size_t playCount() const { return _playCount; }

    static std::string_view presetName(HapticPreset preset);
    static Pattern pattern(HapticPreset preset);

  private:
    void openHardware();
    void closeHardware();

    void* _controller = nullptr;  // SDL_GameController, typed as void to keep SDL out of the header
    void* _haptic = nullptr;      // SDL_Haptic
    bool _subsystemsInitialised = false;
    std::deque<HapticPreset> _history;
    std::size_t _playCount = 0;
};

}  // namespace engine
