/*
 * Builds two keyframed clips in code, a looping squash and a one-shot swell, and looks them up by
 * name. Find shares one const instance of each with its callers, so a caller that needs another
 * name takes a copy from Renamed and leaves the shared clip as it is.
 */
#include "game/blob/BlobClips.h"

#include "engine/tween/AnimationCurve.h"
#include "engine/ui/AnimationClip.h"

namespace Game {
namespace {

using engine::AnimatedProperty;
using engine::AnimationCurve;
using engine::Keyframe;

// Keys with flat tangents: the body eases in and out of every pose.
AnimationCurve Smooth(std::initializer_list<std::pair<float, float>> keys) {
    std::vector<Keyframe> frames;
    for (const auto& [time, value] : keys) frames.push_back({time, value, 0.f, 0.f});
    return AnimationCurve(std::move(frames));
}

std::shared_ptr<const engine::AnimationClip> MakeIdle() {
    // A slow squash and stretch, the body settling on its base.
    auto clip = std::make_shared<engine::AnimationClip>(BlobClips::IDLE, true);
    // The first and last keys are equal, so the loop has no jump at 1.2 s.
    clip->addCurve("", AnimatedProperty::LocalScaleX, Smooth({{0.f, 1.f}, {0.6f, 1.06f}, {1.2f, 1.f}}));
    // Height shrinks as width grows: at 0.6 s the body is 1.06 by 0.94, about 0.996 of its area at
    // rest, so it seems to keep its volume.
    clip->addCurve("", AnimatedProperty::LocalScaleY, Smooth({{0.f, 1.f}, {0.6f, 0.94f}, {1.2f, 1.f}}));
    clip->addCurve("", AnimatedProperty::LocalPositionY, Smooth({{0.f, 0.f}, {0.6f, -0.01f}, {1.2f, 0.f}}));
    clip->setLength(1.2f);
    return clip;
}

std::shared_ptr<const engine::AnimationClip> MakeBump() {
    // Swells twice with a wobble and stays swollen: the blob is about to burst.
    auto clip = std::make_shared<engine::AnimationClip>(BlobClips::BUMP, false);
    clip->addCurve("", AnimatedProperty::LocalScale,
                   Smooth({{0.f, 1.f}, {0.12f, 1.3f}, {0.22f, 0.95f}, {0.35f, 1.25f}}));
    // The tilt is back at 0 on the last scale key, so the swollen body ends upright.
    clip->addCurve("", AnimatedProperty::LocalRotationZ,
                   Smooth({{0.f, 0.f}, {0.08f, 8.f}, {0.18f, -8.f}, {0.28f, 4.f}, {0.35f, 0.f}}));
    clip->setLength(0.35f);
    return clip;
}

}  // namespace

std::shared_ptr<const engine::AnimationClip> BlobClips::Find(std::string_view name) {
    // Both clips are made on the first call, whatever name is asked for, and live until the
    // program ends.
    static const std::shared_ptr<const engine::AnimationClip> idle = MakeIdle();
    static const std::shared_ptr<const engine::AnimationClip> bump = MakeBump();
    if (name == IDLE) return idle;
    if (name == BUMP) return bump;
    return nullptr;
}

std::shared_ptr<const engine::AnimationClip> BlobClips::Renamed(const engine::AnimationClip& clip,
                                                                std::string name) {
    auto copy = std::make_shared<engine::AnimationClip>(std::move(name), clip.loop());
    for (const auto& binding : clip.bindings()) copy->addCurve(binding.path, binding.property, binding.curve);
    for (const auto& event : clip.events()) copy->addEvent(event.time, event.name);
    copy->setLength(clip.length());
    return copy;
}

}  // namespace Game
