#pragma once
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class AnimationClip;
}

namespace Game {

// The blob's authored clips, by name: the idle bounce it plays while it waits and "BlobBump", the swell
// before an end-of-level explosion (BlobData.ExplodeAnimationClip names it). Clips move the blob's drawn
// body, never its physics object, so that a bounce does not change its collider.
class BlobClips {
  public:
    static constexpr const char* IDLE = "BlobIdle";
    static constexpr const char* BUMP = "BlobBump";

    // The clip of that name; null for a name no clip has.
    static std::shared_ptr<const engine::AnimationClip> Find(std::string_view name);
    // A copy of a clip under another name, for a clip player that plays it by a name of its own.
    static std::shared_ptr<const engine::AnimationClip> Renamed(const engine::AnimationClip& clip,
                                                                std::string name);
};

}  // namespace Game
