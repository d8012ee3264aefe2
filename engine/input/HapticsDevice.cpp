/*
 * Turns haptic presets into rumble on one device picked at construction: a game controller that
 * reports rumble support, or failing that the first SDL haptic device. At most one of the two
 * handles is set, and play() chooses its output by which one it is. The count and history are
 * updated before the hardware is looked at, so they come out the same with or without a device.
 * Closing releases the handles before the SDL subsystems they belong to.
 */
#include "engine/input/HapticsDevice.h"

#include <SDL.h>

#include <string>

#include "engine/core/Log.h"

namespace engine {

HapticsDevice::HapticsDevice(bool openHardwareNow) {
    if (openHardwareNow) openHardware();
}

HapticsDevice::~HapticsDevice() {
    closeHardware();
}

void HapticsDevice::openHardware() {
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_HAPTIC) != 0) {
        Log::debug(std::string("[Haptics] no haptics subsystem: ") + SDL_GetError());
        return;
    }
    // Set only after a successful init, so closeHardware() quits the subsystems once for that
    // init; SDL counts the two in pairs.
    _subsystemsInitialised = true;
    // A controller's rumble is what a desktop player holding one expects; a bare haptic device comes second.
    for (int i = 0; i < SDL_NumJoysticks() && !_controller; ++i) {
        if (!SDL_IsGameController(i)) continue;
        SDL_GameController* controller = SDL_GameControllerOpen(i);
        if (!controller) continue;
        if (SDL_GameControllerHasRumble(controller) == SDL_TRUE) {
            _controller = controller;
        } else {
            // A controller without rumble is closed at once and the search goes on to the next
            // index.
            SDL_GameControllerClose(controller);
        }
    }
    if (!_controller && SDL_NumHaptics() > 0) {
        SDL_Haptic* haptic = SDL_HapticOpen(0);
        // SDL wants rumble initialised on a haptic device before it plays. A device that fails
        // either step is closed, which leaves the object without hardware.
        if (haptic && SDL_HapticRumbleSupported(haptic) == SDL_TRUE && SDL_HapticRumbleInit(haptic) == 0) {
            _haptic = haptic;
        } else if (haptic) {
            SDL_HapticClose(haptic);
        }
    }
}

void HapticsDevice::closeHardware() {
    if (_controller) SDL_GameControllerClose(static_cast<SDL_GameController*>(_controller));
    if (_haptic) SDL_HapticClose(static_cast<SDL_Haptic*>(_haptic));
    // With the handles and the flag cleared, a second call does nothing.
    _controller = nullptr;
    _haptic = nullptr;
    if (_subsystemsInitialised) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_HAPTIC);
    _subsystemsInitialised = false;
}

void HapticsDevice::play(HapticPreset preset) {
    ++_playCount;
    _history.push_back(preset);
    if (_history.size() > kHistoryLength) _history.pop_front();

    const Pattern p = pattern(preset);
    if (_controller) {
        // SDL takes controller rumble as 16 bits per motor, so a strength of 0.25 becomes 16383;
        // both motors get the same value.
        const auto strength = static_cast<Uint16>(p.strength * 0xFFFF);
        SDL_GameControllerRumble(static_cast<SDL_GameController*>(_controller), strength, strength,
                                 p.durationMs);
    } else if (_haptic) {
        SDL_HapticRumblePlay(static_cast<SDL_Haptic*>(_haptic), p.strength, p.durationMs);
    } else {
        Log::debug("[Haptics] " + std::string(presetName(preset)) + " (no haptics device)");
    }
}

std::string_view HapticsDevice::presetName(HapticPreset preset) {
    switch (preset) {
        case HapticPreset::Selection:
            return "Selection";
        case HapticPreset::Success:
            return "Success";
        case HapticPreset::Warning:
            return "Warning";
        case HapticPreset::Failure:
            return "Failure";
        case HapticPreset::LightImpact:
            return "LightImpact";
        case HapticPreset::MediumImpact:
            return "MediumImpact";
        case HapticPreset::HeavyImpact:
            return "HeavyImpact";
        case HapticPreset::RigidImpact:
            return "RigidImpact";
        case HapticPreset::SoftImpact:
            return "SoftImpact";
    }
    // Reached only by a value outside the enumerators, such as a cast integer.
    return "Unknown";
}

HapticsDevice::Pattern HapticsDevice::pattern(HapticPreset preset) {
    // Rumble motors cannot shape a waveform; strength and length are what tells the presets apart.
    switch (preset) {
        case HapticPreset::Selection:
            return {0.25f, 20};
        case HapticPreset::Success:
            return {0.6f, 80};
        case HapticPreset::Warning:
            return {0.7f, 120};
        case HapticPreset::Failure:
            return {0.9f, 180};
        case HapticPreset::LightImpact:
            return {0.35f, 30};
        case HapticPreset::MediumImpact:
            // Same strength as Success, so only the length (40 against 80 ms) separates the two.
            return {0.6f, 40};
        case HapticPreset::HeavyImpact:
            return {1.0f, 50};
        case HapticPreset::RigidImpact:
            return {0.8f, 25};
        case HapticPreset::SoftImpact:
            return {0.45f, 60};
    }
    return {0.f, 0};
}

}  // namespace engine
