/*
 * Plays the enemy's turning patterns as tweens on this object's local rotation. InitPatterns
 * stores the steps, and StartRotationPatterns picks one of two ways to play them: a looping
 * sequence of all steps in order, or single random steps that chain themselves. _rotationSequence
 * holds the one in play, so a restart or OnDestroy can stop it. InitPatterns has to come first,
 * since a start without patterns or steps logs an error and does nothing.
 */
#include "game/enemy/EnemyRotationController.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenManager.h"
#include "game/data/PatternsData.h"

namespace Game {
namespace {

engine::Ease ToEase(PatternEasing easing) {
    switch (easing) {
        case PatternEasing::EaseIn:
            return engine::Ease::InQuad;
        case PatternEasing::EaseOut:
            return engine::Ease::OutQuad;
        case PatternEasing::EaseInOut:
            return engine::Ease::InOutQuad;
        case PatternEasing::Linear:
            break;
    }
    return engine::Ease::Linear;
}

// Left turns about the backward axis, Right about the forward one; a pause only takes time.
float SignedAngle(const EnemyPattern& step) {
    switch (step.rotation) {
        case Rotation::Left:
            return -step.angle;
        case Rotation::Right:
            return step.angle;
        case Rotation::Pause:
            break;
    }
    return 0.f;
}

}  // namespace

void EnemyRotationController::OnDestroy() {
    _rotationSequence.kill();
}

void EnemyRotationController::InitPatterns(std::shared_ptr<const PatternsData> patternsData) {
    _patternsData = std::move(patternsData);
    // Null data leaves an empty list, so steps from an earlier setup cannot linger.
    _patterns = _patternsData ? _patternsData->EnemyPatterns() : std::vector<EnemyPattern>{};
}

// The angle is added to the rotation the step begins with, so steps build on one another. An angle
// of 0 turns nothing and just takes up the step's duration, which is how a pause works in a pass.
engine::TweenHandle EnemyRotationController::StepTween(const EnemyPattern& step, float angle) {
    engine::Transform* target = &transform();
    const engine::Ref<engine::Object> owner(&object());
    return engine()
        .tweens()
        .rotate([target] { return target->localRotation(); },
                [target](glm::quat q) { target->setLocalRotation(q); }, glm::vec3(0.f, 0.f, angle),
                step.duration, engine::RotateMode::LocalAxisAdd)
        .setEase(ToEase(step.easing))
        .link([owner] { return static_cast<bool>(owner); });
}

void EnemyRotationController::StartRotationPatterns() {
    if (!_patternsData) {
        engine::Log::error("[Enemy] rotation started without patterns on '" + object().name() + "'");
        return;
    }
    if (_patterns.empty()) {
        engine::Log::error("[Enemy] patterns '" + _patternsData->Name() + "' have no steps to play");
        return;
    }
    // Without this, a second start would leave two sequences turning the same transform.
    _rotationSequence.kill();
    if (_patternsData->PatternsExecution() == PatternsExecution::Random) {
        StartRandomStep();
    } else {
        StartPass();
    }
}

void EnemyRotationController::StartPass() {
    engine::Transform* target = &transform();
    const engine::Ref<engine::Object> owner(&object());
    engine::SequenceHandle sequence = engine().tweens().sequence();
    // Left 90 followed by Right 30 adds −90 and then 30, which leaves the body at −60 from where
    // the pass began.
    for (const EnemyPattern& step : _patterns) sequence.append(StepTween(step, SignedAngle(step)));
    // The pass closes by blending back to no rotation, whatever the steps add up to, so a
    // restarted loop does not jump.
    sequence.append(engine()
                        .tweens()
                        .rotate([target] { return target->localRotation(); },
                                [target](glm::quat q) { target->setLocalRotation(q); },
                                glm::quat(1.f, 0.f, 0.f, 0.f), _patternsData->PatternBlendTime())
                        .link([owner] { return static_cast<bool>(owner); }));
    // Random never gets here, so what is not YoYo restarts from the first step.
    const bool yoyo = _patternsData->PatternsExecution() == PatternsExecution::YoYo;
    sequence.setLoops(-1, yoyo ? engine::LoopType::Yoyo : engine::LoopType::Restart).link([owner] {
        return static_cast<bool>(owner);
    });
    _rotationSequence = sequence;
}

void EnemyRotationController::StartRandomStep() {
    // The index is used unchecked, so this relies on the range leaving out its upper bound and on
    // _patterns having at least one step.
    const int index = engine().random().range(0, static_cast<int>(_patterns.size()));
    const EnemyPattern& step = _patterns[static_cast<std::size_t>(index)];
    const engine::Ref<EnemyRotationController> self(this);
    engine::SequenceHandle sequence = engine().tweens().sequence();
    // The step's direction is not consulted here: its angle alone says which way to turn.
    sequence.append(StepTween(step, step.angle))
        .onComplete([self] {
            if (self) self->StartRandomStep();
        })
        .link([self] { return static_cast<bool>(self); });
    // Replaced at every step, so a kill reaches the step now playing and, with it, the callback
    // that would start the next. There is no blend back here: random turns keep adding up.
    _rotationSequence = sequence;
}

}  // namespace Game
