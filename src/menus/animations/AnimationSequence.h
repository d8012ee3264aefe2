#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {
class RectTransform;
}

namespace BrannicTools::Menus::Animations {

class AnimationSettings;

// Assets played one after another on one rectangle; the i-th end callback (when given) runs at the end of the
// i-th asset, just before the next one starts. Keeps itself alive while it plays.
class AnimationSequence : public std::enable_shared_from_this<AnimationSequence> {
  public:
    using Callback = std::function<void()>;
    using SettingsPtr = std::shared_ptr<const AnimationSettings>;

    // Use Create, which also starts it.
    AnimationSequence(engine::RectTransform* rt, std::vector<SettingsPtr> animationsToPlay,
                      std::vector<Callback> endCallBacks);

    static std::shared_ptr<AnimationSequence> Create(engine::RectTransform* rt,
                                                     std::vector<SettingsPtr> animationsToPlay,
                                                     std::vector<Callback> endCallBacks = {});
    // endCallBack runs after the last asset.
    static std::shared_ptr<AnimationSequence> Create(engine::RectTransform* rt,
                                                     std::vector<SettingsPtr> animationsToPlay,
                                                     Callback endCallBack);

    // Plays the next asset; once all have played the sequence forgets them.
    void Play();
    // Ends the current asset at its end pose; the rest of the sequence does not play.
    void Stop();
    bool IsFinished() const { return _animationsToPlay.empty(); }
    int CurrentIndex() const { return _currentIndex; }

  private:
    engine::Ref<engine::RectTransform> _rt;
    std::vector<SettingsPtr> _animationsToPlay;
    std::vector<Callback> _endCallBacks;
    int _currentIndex = 0;
};

}  // namespace BrannicTools::Menus::Animations
