#pragma once

#include <memory>

#include "engine/tween/BasicTweenHandle.h"
#include "engine/tween/TweenHandle.h"

namespace engine {

class Sequence;
class TweenManager;

// Handle to a sequence: the tween options plus building the timeline. The tweens handed in move into the
// sequence (their own handles stay valid but their controls are then ignored).
//     tweens.sequence().append(a).join(b).appendInterval(0.2f).appendCallback(done).setLoops(-1);
class SequenceHandle final : public BasicTweenHandle<SequenceHandle> {
  public:
    SequenceHandle() = default;

    SequenceHandle& append(const TweenHandle& tween);
    SequenceHandle& prepend(const TweenHandle& tween);
    SequenceHandle& insert(float time, const TweenHandle& tween);
    SequenceHandle& join(const TweenHandle& tween);
    SequenceHandle& appendInterval(float seconds);
    SequenceHandle& prependInterval(float seconds);
    SequenceHandle& appendCallback(Tween::Callback callback);
    SequenceHandle& insertCallback(float time, Tween::Callback callback);

    // A sequence is a tween: it can be stored as one or nested in another sequence.
    operator TweenHandle() const { return TweenHandle(weak()); }

  private:
    friend class TweenManager;

    explicit SequenceHandle(std::weak_ptr<Tween> sequence) : BasicTweenHandle(std::move(sequence)) {}
    std::shared_ptr<Sequence> sequence() const;
    static std::shared_ptr<Tween> tweenOf(const TweenHandle& handle);
};

}  // namespace engine
