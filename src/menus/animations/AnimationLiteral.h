#pragma once
#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>

#include "engine/core/Routine.h"
#include "engine/tween/AnimationCurve.h"
#include "menus/animations/AnimationSettings.h"

namespace engine {
class Transform;
}

namespace BrannicTools::Menus::Animations {

// An animation written in code: a callback receiving the progress ratio every frame of the unscaled clock,
// played once, looped or ping-ponged on the AnimationService. It keeps itself alive while it plays. The
// factories animate a transform, the curve shaping the ratio (an empty curve is linear).
class AnimationLiteral : public std::enable_shared_from_this<AnimationLiteral> {
  public:
    using Callback = std::function<void()>;
    using LitteralEventHandler = std::function<void(float)>;
    using AnimationPlayBackType = AnimationSettings::AnimationPlayBackType;

    // Use Create (Play needs the literal to be shared).
    AnimationLiteral(float duration, LitteralEventHandler updateCallback,
                     AnimationPlayBackType playBackType = AnimationPlayBackType::PlayOnce);
    static std::shared_ptr<AnimationLiteral> Create(
        float duration, LitteralEventHandler updateCallback,
        AnimationPlayBackType playBackType = AnimationPlayBackType::PlayOnce);

    LitteralEventHandler UpdateCallback;
    float Duration;
    bool Paused = false;
    AnimationPlayBackType PlayBackType;

    AnimationLiteral& Play(Callback onEnd = {}) { return Play(0.f, std::move(onEnd)); }
    AnimationLiteral& Play(float delay, Callback onEnd);
    AnimationLiteral& Stop();
    AnimationLiteral& Pause();
    AnimationLiteral& Resume();
    bool IsPlaying() const;

    // From the current position (local or world) to `to`.
    static std::shared_ptr<AnimationLiteral> Move(engine::Transform& target, glm::vec3 to, float duration,
                                                  engine::AnimationCurve curve, bool local);
    static std::shared_ptr<AnimationLiteral> Move(engine::Transform& target, glm::vec3 from, glm::vec3 to,
                                                  float duration, engine::AnimationCurve curve, bool local);
    // Towards a goal that may move: its position is read every frame.
    static std::shared_ptr<AnimationLiteral> Move(engine::Transform& target, engine::Transform& toTransform,
                                                  float duration, engine::AnimationCurve curve, bool local);
    static std::shared_ptr<AnimationLiteral> Scale(engine::Transform& target, glm::vec3 to, float duration,
                                                   engine::AnimationCurve curve);
    static std::shared_ptr<AnimationLiteral> Scale(engine::Transform& target, glm::vec3 from, glm::vec3 to,
                                                   float duration, engine::AnimationCurve curve);
    // Euler angles in degrees, interpolated as vectors (spherically, unclamped).
    static std::shared_ptr<AnimationLiteral> Rotate(engine::Transform& target, glm::vec3 to, float duration,
                                                    engine::AnimationCurve curve, bool local);
    static std::shared_ptr<AnimationLiteral> Rotate(engine::Transform& target, glm::vec3 from, glm::vec3 to,
                                                    float duration, engine::AnimationCurve curve, bool local);
    // Rotations, interpolated spherically and unclamped.
    static std::shared_ptr<AnimationLiteral> Rotate(engine::Transform& target, glm::quat to, float duration,
                                                    engine::AnimationCurve curve, bool local);
    static std::shared_ptr<AnimationLiteral> Rotate(engine::Transform& target, glm::quat from, glm::quat to,
                                                    float duration, engine::AnimationCurve curve, bool local);

    // Spherical interpolation of two vectors (direction and length), not clamped to [0, 1].
    static glm::vec3 SlerpUnclamped(const glm::vec3& from, const glm::vec3& to, float t);

  private:
    static engine::Routine Run(std::shared_ptr<AnimationLiteral> self, float delay, Callback onEnd);

    engine::RoutineHandle _routine;
};

}  // namespace BrannicTools::Menus::Animations
