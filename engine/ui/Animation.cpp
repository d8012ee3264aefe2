/*
 * Plays one clip at a time on the component's object. Starting a clip poses the object at time 0;
 * after that Update passes the frame's delta to advance, which moves the clock, samples the pose
 * and ends a clip that does not loop. Stopping only drops the clip: the object keeps its last pose
 * and the clock its last value.
 */
#include "engine/ui/Animation.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

void Animation::addClip(std::shared_ptr<const AnimationClip> clip) {
    if (clip) clips_.push_back(std::move(clip));
}

const AnimationClip* Animation::clip(std::string_view name) const {
    for (const auto& c : clips_)
        if (c->name() == name) return c.get();
    return nullptr;
}

bool Animation::play(std::string_view name) {
    for (const auto& c : clips_)
        if (c->name() == name) {
            playing_ = c;
            time_ = 0.f;
            playing_->sample(object(), 0.f);
            return true;
        }
    Log::warning("[Animation] " + object().name() + " has no clip " + std::string(name));
    return false;
}

void Animation::stop() {
    playing_.reset();
}

void Animation::advance(float dt) {
    if (!playing_) return;
    time_ += std::isfinite(dt) ? dt : 0.f;
    // Keep the clip alive through its own events: the finished handler may play another one.
    const std::shared_ptr<const AnimationClip> clip = playing_;
    clip->sample(object(), time_);
    if (!clip->loop() && time_ >= clip->length()) {
        // Cleared before the event, so that a clip started by the handler is not dropped again
        // here.
        playing_.reset();
        finished.invoke(clip->name());
    }
}

void Animation::Update() {
    advance(engine().time().deltaTime());
}

}  // namespace engine
