#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/AnimationClip.h"

namespace engine {

// A plain clip player: clips by name, one playing at a time on game time, sampled every frame until it ends
// (looping clips play until stopped). Screens use it for short authored effects such as tab selection.
class Animation : public Cloneable<Animation> {
  public:
    void addClip(std::shared_ptr<const AnimationClip> clip);
    const AnimationClip* clip(std::string_view name) const;
    const std::vector<std::shared_ptr<const AnimationClip>>& clips() const { return clips_; }

    // Starts the clip from its beginning and applies its first pose at once (false, logged, when unknown).
    bool play(std::string_view name);
    void stop();
    bool isPlaying() const { return playing_ != nullptr; }
    bool isPlaying(std::string_view name) const { return playing_ && playing_->name() == name; }
    float time() const { return time_; }

    // Advances the playing clip (the per-frame hook uses the frame's game time).
    void advance(float dt);

    // Raised with the clip's name when a clip that does not loop reaches its end.
    Event<const std::string&> finished;

    void Update() override;

  private:
    std::vector<std::shared_ptr<const AnimationClip>> clips_;
    std::shared_ptr<const AnimationClip> playing_;
    float time_ = 0.f;
};

}  // namespace engine
