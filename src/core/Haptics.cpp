#include "core/Haptics.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/HapticsDevice.h"

namespace BrannicTools::Core {
namespace {

// A pattern is handed to the device by its number, so the two enumerations must never drift apart.
using Type = Haptics::HapticsType;
using engine::HapticPreset;
constexpr bool Same(Type type, HapticPreset preset) {
    return static_cast<int>(type) == static_cast<int>(preset);
}
static_assert(Same(Type::Selection, HapticPreset::Selection) && Same(Type::Success, HapticPreset::Success) &&
              Same(Type::Warning, HapticPreset::Warning) && Same(Type::Failure, HapticPreset::Failure) &&
              Same(Type::LightImpact, HapticPreset::LightImpact) &&
              Same(Type::MediumImpact, HapticPreset::MediumImpact) &&
              Same(Type::HeavyImpact, HapticPreset::HeavyImpact) &&
              Same(Type::RigidImpact, HapticPreset::RigidImpact) &&
              Same(Type::SoftImpact, HapticPreset::SoftImpact));

}  // namespace

bool Haptics::PlayHaptic(HapticsType type, bool force) {
    if (!_useHaptics) return false;
    if (type == HapticsType::None) return false;  // there is no pattern to play

    engine::Engine* engine = engine::Engine::currentOrNull();
    const double now = engine ? engine->time().unscaledTime() : 0.0;
    // A clock behind the last play belongs to a new run: the old time says nothing about it.
    if (!force && now >= _lastHapticTime && now - _lastHapticTime < MIN_DELAY_HAPTICS) return false;

    const auto preset = static_cast<engine::HapticPreset>(static_cast<int>(type));
    engine::HapticsDevice* device = engine ? engine->services().get<engine::HapticsDevice>() : nullptr;
    if (device) {
        device->play(preset);
    } else {
        engine::Log::debug("[Haptics] " + std::string(engine::HapticsDevice::presetName(preset)) +
                           " (no haptics device)");
    }
    _lastHapticTime = now;
    return true;
}

}  // namespace BrannicTools::Core
