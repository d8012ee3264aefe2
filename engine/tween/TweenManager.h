#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <random>
#include <string_view>
#include <vector>

#include "engine/tween/RotateMode.h"
#include "engine/tween/SequenceHandle.h"
#include "engine/tween/TweenHandle.h"

namespace engine {

class Tween;

// Owns every live tween and advances them once per frame. Tweens are created here and handed back as
// handles; tweens that finish or are killed go away on their own. Creating and killing tweens from inside
// tween callbacks is allowed at any time: tweens created during an update start advancing on the next one.
//
// Getter/setter tweens hold whatever the lambdas capture. When a lambda captures an object that can die
// before the tween ends, either link the tween to it or set it as target and killByTarget when it goes.
class TweenManager {
  public:
    TweenManager();
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // Advances scaled tweens by `scaledDeltaTime` and unscaled ones (setUpdate(true)) by the real frame time.
    void update(float scaledDeltaTime, float unscaledDeltaTime);

    // ---- Values through a getter and a setter.
    TweenHandle to(std::function<float()> getter, std::function<void(float)> setter, float end,
                   float duration);
    TweenHandle to(std::function<glm::vec2()> getter, std::function<void(glm::vec2)> setter, glm::vec2 end,
                   float duration);
    TweenHandle to(std::function<glm::vec3()> getter, std::function<void(glm::vec3)> setter, glm::vec3 end,
                   float duration);
    TweenHandle to(std::function<glm::vec4()> getter, std::function<void(glm::vec4)> setter, glm::vec4 end,
                   float duration);

    // ---- Values in a variable, which becomes the tween's target (see the class comment about lifetime).
    TweenHandle to(float* value, float end, float duration);
    TweenHandle to(glm::vec2* value, glm::vec2 end, float duration);
    TweenHandle to(glm::vec3* value, glm::vec3 end, float duration);
    TweenHandle to(glm::vec4* value, glm::vec4 end, float duration);

    // ---- A value nobody stores: each step is handed to `onValue` (counters, shader parameters).
    TweenHandle value(float from, float to, float duration, std::function<void(float)> onValue);
    TweenHandle value(glm::vec4 from, glm::vec4 to, float duration, std::function<void(glm::vec4)> onValue);

    // Calls `callback` once `delay` seconds have passed.
    TweenHandle delayedCall(float delay, std::function<void()> callback);

    // ---- Rotations. To a quaternion the shortest way; to euler angles (degrees) as `mode` says.
    TweenHandle rotate(std::function<glm::quat()> getter, std::function<void(glm::quat)> setter,
                       glm::quat end, float duration);
    TweenHandle rotate(std::function<glm::quat()> getter, std::function<void(glm::quat)> setter,
                       glm::vec3 eulerDegrees, float duration, RotateMode mode = RotateMode::Shortest);

    // ---- Punches: a hit towards `punch` that springs back to where the value was.
    TweenHandle punch(std::function<glm::vec3()> getter, std::function<void(glm::vec3)> setter,
                      glm::vec3 punch, float duration, int vibrato = 10, float elasticity = 1.0f);
    TweenHandle punch(std::function<glm::vec2()> getter, std::function<void(glm::vec2)> setter,
                      glm::vec2 punch, float duration, int vibrato = 10, float elasticity = 1.0f);
    TweenHandle punchRotation(std::function<glm::quat()> getter, std::function<void(glm::quat)> setter,
                              glm::vec3 punchDegrees, float duration, int vibrato = 10,
                              float elasticity = 1.0f);

    // ---- Shakes: random jolts within `strength` that end where the value was. All randomness is drawn from
    // `random` when the shake is created, so a seeded generator gives the same shake every run.
    template <std::uniform_random_bit_generator Random>
    TweenHandle shake(std::function<glm::vec3()> getter, std::function<void(glm::vec3)> setter,
                      float duration, glm::vec3 strength, Random& random, int vibrato = 10,
                      float randomness = 90.0f, bool fadeOut = true) {
        return shakeVector(std::move(getter), std::move(setter), duration, strength, uniform01(random),
                           vibrato, randomness, fadeOut);
    }
    template <std::uniform_random_bit_generator Random>
    TweenHandle shake(std::function<glm::vec2()> getter, std::function<void(glm::vec2)> setter,
                      float duration, glm::vec2 strength, Random& random, int vibrato = 10,
                      float randomness = 90.0f, bool fadeOut = true) {
        return shakePlanar(std::move(getter), std::move(setter), duration, strength, uniform01(random),
                           vibrato, randomness, fadeOut);
    }
    // `strengthDegrees` per euler axis.
    template <std::uniform_random_bit_generator Random>
    TweenHandle shakeRotation(std::function<glm::quat()> getter, std::function<void(glm::quat)> setter,
                              float duration, glm::vec3 strengthDegrees, Random& random, int vibrato = 10,
                              float randomness = 90.0f, bool fadeOut = true) {
        return shakeQuat(std::move(getter), std::move(setter), duration, strengthDegrees, uniform01(random),
                         vibrato, randomness, fadeOut);
    }

    // An empty sequence to fill with append/join/insert.
    SequenceHandle sequence();

    // ---- Bulk control over top-level tweens (sequences count as one; their children are theirs).
    // Each returns how many tweens it affected.
    int killByTarget(const void* target, bool complete = false);
    int killById(std::string_view id, bool complete = false);
    int killAll(bool complete = false);
    int pauseByTarget(const void* target);
    int playByTarget(const void* target);
    bool isTweening(const void* target) const;
    // Live top-level tweens.
    size_t count() const;

  private:
    template <class Random>
    static std::function<float()> uniform01(Random& random) {
        return [&random] {
            const double span = static_cast<double>(Random::max() - Random::min());
            return static_cast<float>(static_cast<double>(random() - Random::min()) / span);
        };
    }

    TweenHandle shakeVector(std::function<glm::vec3()> getter, std::function<void(glm::vec3)> setter,
                            float duration, glm::vec3 strength, const std::function<float()>& random01,
                            int vibrato, float randomness, bool fadeOut);
    TweenHandle shakePlanar(std::function<glm::vec2()> getter, std::function<void(glm::vec2)> setter,
                            float duration, glm::vec2 strength, const std::function<float()>& random01,
                            int vibrato, float randomness, bool fadeOut);
    TweenHandle shakeQuat(std::function<glm::quat()> getter, std::function<void(glm::quat)> setter,
                          float duration, glm::vec3 strength, const std::function<float()>& random01,
                          int vibrato, float randomness, bool fadeOut);

    TweenHandle adopt(std::shared_ptr<Tween> tween);
    template <class Match, class Action>
    int forEachLive(Match&& match, Action&& action);
    void compact();

    std::vector<std::shared_ptr<Tween>> tweens_;
    bool updating_ = false;
};

}  // namespace engine
