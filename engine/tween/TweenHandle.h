/*
 * Gives tweens a handle that adds only its own type to BasicTweenHandle: anyone can make an empty
 * one, but binding it takes a friend class.
 */
#pragma once

#include <memory>

#include "engine/tween/BasicTweenHandle.h"

namespace engine {

class TweenManager;
class SequenceHandle;

// Handle to any tween; see BasicTweenHandle.
class TweenHandle final : public BasicTweenHandle<TweenHandle> {
  public:
    TweenHandle() = default;

  private:
    friend class TweenManager;
    friend class SequenceHandle;

    explicit TweenHandle(std::weak_ptr<Tween> tween) : BasicTweenHandle(std::move(tween)) {}
};

}  // namespace engine
