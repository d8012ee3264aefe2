#pragma once

namespace BrannicTools::Core {

// Rate-limited front end to the platform's haptic presets, switched on and off by the game options.
class Haptics {
  public:
    enum class HapticsType {
        None = -1,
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

    // Two patterns closer than this blur into one buzz; the later one is dropped unless forced.
    static constexpr double MIN_DELAY_HAPTICS = 0.1;

    static bool UseHaptics() { return _useHaptics; }
    static void SetUseHaptics(bool value) { _useHaptics = value; }

    // Whether a pattern was played. Plays on the engine's haptics device; without one the call is only
    // logged at debug level.
    static bool PlayHaptic(HapticsType type, bool force = false);
    // A new run's clock starts again at 0: the previous run's last play says nothing about it.
    static void ResetRateLimit() { _lastHapticTime = 0.0; }

  private:
    static inline bool _useHaptics = true;
    static inline double _lastHapticTime = 0.0;  // unscaled seconds
};

}  // namespace BrannicTools::Core
