/*
 * Collects pointer events in one queue per finger and turns them into a list of touches each
 * frame. SDL events are converted to pixels with the origin at the bottom left, while injected
 * ones arrive that way; both then go through queue(), where the filter may change or drop them.
 * beginFrame() replays each queue into that finger's lasting state, stopping where a second phase
 * would be needed in the same frame, and what is left waits for the next frame. Until it runs, the
 * touch lists still show the previous frame.
 */
#include "engine/input/TouchInput.h"

#include <SDL.h>

#include <cmath>

namespace engine {

// Sizes of zero or less are replaced so that fromWindow() never divides by zero. A missing window
// size takes the pixel size, which makes the mouse scale 1.
void TouchInput::setScreen(int pixelWidth, int pixelHeight, int windowWidth, int windowHeight) {
    pixelWidth_ = pixelWidth > 0 ? pixelWidth : 1;
    pixelHeight_ = pixelHeight > 0 ? pixelHeight : 1;
    windowWidth_ = windowWidth > 0 ? windowWidth : pixelWidth_;
    windowHeight_ = windowHeight > 0 ? windowHeight : pixelHeight_;
}

// Scales window points to pixels, then flips y. With a 540 by 960 window drawn at 1080 by 1920,
// the mouse at (270, 240) becomes (540, 1440).
glm::vec2 TouchInput::fromWindow(float x, float y) const {
    const float sx = static_cast<float>(pixelWidth_) / static_cast<float>(windowWidth_);
    const float sy = static_cast<float>(pixelHeight_) / static_cast<float>(windowHeight_);
    return {x * sx, static_cast<float>(pixelHeight_) - y * sy};
}

glm::vec2 TouchInput::fromNormalized(float x, float y) const {
    return {x * static_cast<float>(pixelWidth_), (1.f - y) * static_cast<float>(pixelHeight_)};
}

bool TouchInput::handleEvent(const SDL_Event& e) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return false;
            queue(0, e.type == SDL_MOUSEBUTTONDOWN ? Raw::Down : Raw::Up,
                  fromWindow(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
            return true;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) return false;
            // Motion without the left button held is hovering, which has no counterpart in touch,
            // so it is left to other listeners.
            if (!(e.motion.state & SDL_BUTTON_LMASK)) return false;
            queue(0, Raw::Move, fromWindow(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
            return true;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return false;
            // Platform finger ids are arbitrary; hand out small ids in order of arrival, the
            // first free one first, as phones do. Id 0 is shared with the mouse, which is fine:
            // a desktop with a touch screen uses one or the other.
            const long long key = static_cast<long long>(e.tfinger.fingerId);
            auto it = touchFingerIds_.find(key);
            int id;
            if (it == touchFingerIds_.end()) {
                // Motion or release of a finger whose press was not seen has no id to go by; it is
                // consumed without being queued.
                if (e.type != SDL_FINGERDOWN) return true;
                id = 0;
                // Tries ids from 0 upwards and leaves by the break before id is incremented. With
                // 0 and 2 in use, 0 is taken, 1 is free, and id stays 1.
                for (bool taken = true; taken; ++id) {
                    taken = false;
                    for (const auto& [k, v] : touchFingerIds_)
                        if (v == id) taken = true;
                    if (!taken) break;
                }
                touchFingerIds_[key] = id;
            } else {
                id = it->second;
            }
            const glm::vec2 p = fromNormalized(e.tfinger.x, e.tfinger.y);
            if (e.type == SDL_FINGERDOWN) queue(id, Raw::Down, p);
            if (e.type == SDL_FINGERMOTION) queue(id, Raw::Move, p);
            if (e.type == SDL_FINGERUP) {
                queue(id, Raw::Up, p);
                // Frees the small id for the next press; the release just queued already carries
                // it.
                touchFingerIds_.erase(key);
            }
            return true;
        }
        default:
            return false;
    }
}

void TouchInput::injectDown(int finger, glm::vec2 position) {
    queue(finger, Raw::Down, position);
}
void TouchInput::injectMove(int finger, glm::vec2 position) {
    queue(finger, Raw::Move, position);
}
void TouchInput::injectUp(int finger, glm::vec2 position) {
    queue(finger, Raw::Up, position);
}
void TouchInput::injectCancel(int finger) {
    queue(finger, Raw::Cancel, {});
}

void TouchInput::queue(int finger, Raw kind, glm::vec2 position) {
    // A NaN or infinite position is dropped before the filter sees it, as it would spoil the
    // position and delta of the finger.
    if (!std::isfinite(position.x) || !std::isfinite(position.y)) return;
    if (filter_ && !filter_(finger, kind, position)) return;
    queued_[finger].push_back({kind, position});
}

const Touch* TouchInput::touch(int fingerId) const {
    for (const auto& t : touches_)
        if (t.fingerId == fingerId) return &t;
    return nullptr;
}

void TouchInput::beginFrame() {
    touches_.clear();
    captured_.clear();
    // Fingers that ended last frame leave the list.
    std::erase_if(fingers_, [](const auto& kv) { return kv.second.endedLastFrame; });

    // Clears the marks of the previous frame. Move in `ended` stands for "not released".
    for (auto& [id, f] : fingers_) {
        f.began = false;
        f.ended = Raw::Move;
    }
    for (auto& [id, events] : queued_) {
        Finger& f = fingers_[id];
        // Consume moves freely, but at most one press or one release per frame.
        while (!events.empty()) {
            const RawEvent ev = events.front();
            if (ev.kind == Raw::Down) {
                if (f.down) {  // a second press without a release: treat it as a move
                    f.position = ev.position;
                    events.pop_front();
                    continue;
                }
                if (f.began) break;
                f.down = true;
                f.began = true;
                f.position = ev.position;
                f.lastPosition = ev.position;
                events.pop_front();
                continue;
            }
            if (!f.down) {  // moves or releases of a finger that is not down
                events.pop_front();
                continue;
            }
            if (ev.kind == Raw::Move) {
                f.position = ev.position;
                events.pop_front();
                continue;
            }
            if (f.began) break;  // released in the frame it went down: it ends next frame
            // A cancel is queued with a zero position, so the finger keeps its last real one.
            if (ev.kind == Raw::Up) f.position = ev.position;
            f.down = false;
            f.ended = ev.kind;
            events.pop_front();
            // Whatever follows a release waits. Down at A, Up at B, Down at C queued together give
            // Began at A, Ended at B and Began at C over three frames.
            break;
        }
    }
    std::erase_if(queued_, [](const auto& kv) { return kv.second.empty(); });

    for (auto it = fingers_.begin(); it != fingers_.end();) {
        Finger& f = it->second;
        // The entry was made only because events were queued for this id, and all of them were
        // discarded.
        if (!f.down && f.ended == Raw::Move) {  // never went down
            it = fingers_.erase(it);
            continue;
        }
        Touch t;
        t.fingerId = it->first;
        t.position = f.position;
        // Moves queued behind the press already shift the Began position, so the first delta is
        // zero and later ones count from there.
        t.deltaPosition = f.began ? glm::vec2(0.f) : f.position - f.lastPosition;
        if (f.began)
            t.phase = TouchPhase::Began;
        else if (f.ended == Raw::Up)
            t.phase = TouchPhase::Ended;
        else if (f.ended == Raw::Cancel)
            t.phase = TouchPhase::Canceled;
        else
            t.phase = (t.deltaPosition.x != 0.f || t.deltaPosition.y != 0.f) ? TouchPhase::Moved
                                                                             : TouchPhase::Stationary;
        f.endedLastFrame = !f.down;
        f.lastPosition = f.position;
        // Asked only on the frame of the press and remembered, so a drag that crosses the
        // overlay's edge stays in the list it started in.
        if (f.began) f.captured = capture_ && capture_(f.position);
        (f.captured ? captured_ : touches_).push_back(t);
        ++it;
    }
}

}  // namespace engine
